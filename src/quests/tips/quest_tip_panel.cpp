/*
 * Fades and grows the tip in, holds it until a tap, then shrinks it away and emits closed.
 * OnUpdate derives the whole animation from timeOpen and closingTime.
 */
#include "quests/tips/quest_tip_panel.h"

#include "core/util/numbers.h"
#include "engine/scene/game_clock.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"

namespace quelmora {

namespace {

constexpr float FADE_SECONDS = 0.2f;
constexpr float SHRINK_SECONDS = 0.12f;
constexpr float OPENING_SCALE = 0.8f;

}  // namespace

void QuestTipPanel::Show() {
    timeOpen = 0;
    isDismissed = false;
    Pose(0, OPENING_SCALE);
    GetObject().SetActive(true);
}

void QuestTipPanel::HideTip() {
    constexpr float SLIP_SECONDS = 0.5f;
    constexpr float SECONDS_AFTER_SLIP = 2;
    // Taps during the closing are ignored, as they would start it over.
    if (isDismissed && timeOpen >= closingTime) return;
    isDismissed = true;
    // A tap at 0.3 seconds closes at 2, but another at 0.8 closes at once.
    closingTime = timeOpen > SLIP_SECONDS ? timeOpen : SECONDS_AFTER_SLIP;
}

void QuestTipPanel::OnUpdate() {
    timeOpen += DeltaTime();
    if (!isDismissed || timeOpen < closingTime) {
        const float opened = Clamp01(timeOpen / FADE_SECONDS);
        return Pose(opened, Lerp(OPENING_SCALE, 1.0f, 2 * opened - 1));
    }

    const float closing = timeOpen - closingTime;
    Pose(Lerp(1.0f, 0.0f, closing / FADE_SECONDS),
         Lerp(1.0f, 0.0f, GameUtils::EaseSigmoid(closing / SHRINK_SECONDS, 1)));
    // The fade outlasts the shrinking, so its length decides when the panel is switched off.
    if (closing < FADE_SECONDS) return;
    GetObject().SetActive(false);
    closed.Emit();
}

void QuestTipPanel::Pose(float alpha, float scale) const {
    GetObject().Get<CanvasGroup>().alpha = alpha;
    GetObject().DeepChild("InnerPanel").localScale = Vec3(scale);
}

}  // namespace quelmora
