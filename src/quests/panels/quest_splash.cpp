/*
 * Times the splash from full view to gone, then brings in the play button.
 */
#include "quests/panels/quest_splash.h"

#include <algorithm>

#include "core/util/developer_keys.h"
#include "engine/scene/game_clock.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"

namespace quelmora {

namespace {

constexpr float SPLASH_SHOW_TIME = 3;
constexpr float SPLASH_FADE_OUT_TIME = 0.6f;

}  // namespace

void QuestSplash::SetShown(bool isShown) {
    // A fresh timer gives each showing its full time.
    timer = 0;
    GetObject().Get<CanvasGroup>().alpha = 1;
    GetObject().SetActive(isShown);
    playButtonPanel->SetTrigger(isShown ? "OutOfFrame" : "Appear");
}

// Taking the larger value keeps a fade that has begun from starting over.
void QuestSplash::SkipSplash() { timer = std::max(timer, SPLASH_SHOW_TIME); }

void QuestSplash::OnUpdate() {
    timer += DeltaTime();
    // 0 at 3 seconds, 0.5 at 3.3 and 1 at 3.6.
    const float faded = (timer - SPLASH_SHOW_TIME) / SPLASH_FADE_OUT_TIME;
    GetObject().Get<CanvasGroup>().alpha = Lerp(1.0f, 0.0f, faded);
    if (faded > 1 || GameUtils::IsEditorLeftShift()) SetShown(false);
}

}  // namespace quelmora
