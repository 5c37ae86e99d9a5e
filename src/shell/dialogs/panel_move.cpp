/*
 * Moves a panel to its target over a set time, one step per frame, and stops early if the panel or
 * its scroll view goes away.
 */
#include "shell/dialogs/panel_move.h"

#include "engine/scene/game_clock.h"

namespace quelmora {

Routine MoveRectTransformToAnchoredPos(Handle<UiRect> panel, Vec2 target, float duration, Handle<ScrollView> scrollView,
                                       Ease::Curve ease) {
    const Vec2 start = panel->AnchoredPosition();
    const float startTime = GameTime();
    while (panel && scrollView) {
        const float elapsed = GameTime() - startTime;
        scrollView->velocity = Vec2(0);
        // Checked before the division below, so a zero duration lands at once.
        if (elapsed >= duration) {
            panel->SetAnchoredPosition(target);
            break;
        }
        panel->SetAnchoredPosition(start + (target - start) * ease(elapsed / duration));
        co_await NextFrame{};
    }
}

}  // namespace quelmora
