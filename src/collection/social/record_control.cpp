/*
 * Runs a short count on the camera button and opens the share panel when it ends. A press clears
 * any count under way and stores a start time; from then on each frame turns the elapsed time into
 * lit dots. The optional start time is what marks a running count: empty means idle, so the end of
 * a count and a button hidden too soon both go through the same reset.
 */
#include "collection/social/record_control.h"

#include <cmath>

#include "collection/social/share_controls.h"
#include "core/usage/analytics.h"
#include "core/util/developer_keys.h"
#include "core/util/interface.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/scene/game_clock.h"
#include "engine/ui/image.h"
#include "platform/platform.h"
#include "platform/settings_store.h"
#include "shell/coins/info_panel.h"
#include "shell/sound/audio_manager.h"

namespace quelmora {

void RecordControl::OnCreate() {
    recButton = GameUtils::FindInCanvas("RecButton");
    progressBar = recButton->Parent()->DeepChild("ProgressBar");
    explanation = GameUtils::FindInCanvas("ShareOnboardPanel");
    SetProgressBar(0);
}

void RecordControl::OnRecord() {
    constexpr std::string_view SHARE_ONBOARD_KEY = "ShareOnboard";
    Settings().Save();
    InfoPanel::Instance().ResetInfoPanelAnim();
    OnResetRecording();
    AnalyticsEvent("Record", ShareControls::ShareEventData());
    if (Settings().GetInt(SHARE_ONBOARD_KEY) == 0 || GameUtils::IsEditorLeftShift()) {
        Settings().SetInt(SHARE_ONBOARD_KEY, 1);
        explanation->SetActive(true);
    }
    InfoPanel::Instance().InfoPanelShow(false, true, false, true);

    // Set only after OnResetRecording above, which clears it; the other way round the count would
    // never begin.
    startTime = GameTime();
    recButton->Get<Animator>().SetBool("Enabled", true);
}

void RecordControl::OnResetRecording() {
    startTime.reset();
    SetProgressBar(0);
    auto& animator = recButton->Get<Animator>();
    animator.SetBool("Enabled", false);
    if (recButton->IsShown()) animator.SetTrigger("Init");
    Assets::Instance().ReleaseUnused();
}

void RecordControl::OnUpdate() {
    constexpr float COUNT_SECONDS = 0.6f;
    if (!startTime) return;
    // A button hidden in mid-count cancels it, and no share panel opens.
    if (!recButton->IsShown()) return OnResetRecording();
    if (explanation->IsShown()) {  // the count begins once the player has read it, so the picture comes alone
        startTime = GameTime();
        return;
    }

    const float progress = (GameTime() - *startTime) / COUNT_SECONDS;
    if (progress < 1) return SetProgressBar(progress);
    // Clears startTime, so the next frame doesn't share again.
    OnResetRecording();
    PlaySound("Snapshot");
    ShareControls::OnShareCanister();
}

void RecordControl::SetProgressBar(float t) {
    const int count = progressBar->ChildCount();
    // Rounds to the nearest dot: with 8 dots, 0.3 s of 0.6 gives t = 0.5 and lights 4.
    const long lit = std::lrint(t * static_cast<float>(count));
    for (int i = 0; i < count; ++i) progressBar->ChildAt(i).Get<Image>().SetEnabled(i < lit);
}

}  // namespace quelmora
