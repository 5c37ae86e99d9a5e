/*
 * Draws the capsule widget from values pushed into it. Once the capsule manager is running, it
 * sends the count and, while no capsule waits, the countdown in each frame; the widget rewrites a
 * text only when the value differs from the one last drawn. A change of the count also swaps the
 * available and unavailable panels and aims the finger hint anew.
 */
#include "collection/capsules/gacha_info_panel.h"

#include "collection/capsules/gacha_manager.h"
#include "core/catalogue/create_data.h"
#include "core/util/dates.h"
#include "engine/scene/object.h"
#include "shell/coins/info_panel.h"
#include "shell/hints/finger_panel.h"
#include "shell/screens/onboarding.h"

namespace quelmora {

namespace {

constexpr float FIRST_CAPSULE_HINT_DELAY = 3;
constexpr float FIRST_PURCHASE_HINT_DELAY = 2;

}  // namespace

void GachaInfoPanel::OnAttach() {
    gachaCountdown = GetObject().DeepChild<Text>("GachaCountdown");
    gachaAvailablePanel = GetObject().DeepChild("GachaAvailablePanel");
    gachaUnavailablePanel = GetObject().DeepChild("GachaUnavailablePanel");
}

void GachaInfoPanel::Show() {
    GetObject().SetActive(true);
    PointGacha();
    ShowGetNow();
    InfoPanel::Instance().InfoPanelShow(true, false, false, true);
}

void GachaInfoPanel::ShowGetNow() {
    const bool isAnythingLeft = CreateData::Instance().AnythingLeftInAlbum();
    for (const char* part : {"PlusBadge", "GetNowText"}) GetObject().DeepChild(part).SetActive(isAnythingLeft);
}

void GachaInfoPanel::SetGachaCount(int count) {
    // The stored count starts empty, which equals no number, so the first call draws even a count
    // of 0.
    if (count == std::exchange(gachaCount, count)) return;
    GetObject().DeepChild<Text>("GachaCount").text = std::to_string(count);
    gachaAvailablePanel->SetActive(count > 0);
    gachaUnavailablePanel->SetActive(count <= 0);
    PointGacha();
}

void GachaInfoPanel::ShowCountdown(Ticks span) {
    // The cast drops the fraction: 59.9 and 59.1 seconds both become 59, so the text is built once
    // a second and not in each frame.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(span);
    if (seconds != std::exchange(lastCountdown, seconds)) gachaCountdown->text = FormatCountdown(seconds);
    gachaCountdown->GetObject().SetActive(true);
}

void GachaInfoPanel::PointGacha() {
    // Counts also arrive while the widget is hidden, when the finger would point at something out
    // of sight.
    if (!GetObject().IsShown()) return;
    FingerPanel& hand = FingerPanel::Instance();
    const bool isOnboarding = !Onboarding::Instance().IsDone();
    GetObject().DeepChild("GachaOnboardHide").SetActive(isOnboarding);
    if (isOnboarding) {
        hand.Point(*gachaAvailablePanel, FIRST_CAPSULE_HINT_DELAY, false);
    } else if (GachaManager::IsFirstGachaBuyAvailable()) {
        hand.Point(*gachaUnavailablePanel, FIRST_PURCHASE_HINT_DELAY, false);
    }
}

}  // namespace quelmora
