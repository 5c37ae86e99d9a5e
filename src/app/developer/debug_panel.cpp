/*
 * Fills the developer overlay. Creation finds the two panels and closes them, and the start then
 * lists the active developer switches. While the info panel is open, each update adds to a running
 * sum, and about every half second RefreshLabels turns it into text and starts a new interval.
 */
#include "app/developer/debug_panel.h"

#include "core/catalogue/create_data.h"
#include "core/util/developer_keys.h"
#include "engine/scene/game_clock.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/text.h"
#include "platform/clock.h"
#include "platform/device_info.h"
#include "platform/platform.h"

namespace quelmora {

void DebugPanel::OnCreate() {
    // Both handles must be set before the lines below and Close use them.
    debugInfoPanel = GetObject().DeepChild("DebugInfoPanel");
    logPanel = GetObject().DeepChild("LogPanel");
    logPanel->SetActive(false);
    SetLabel("LogText", "");
    SetLabel("TierLabel", Device().info->Facts().graphicsTier);
    Close();
}

void DebugPanel::OnStart() {
    const DeveloperSwitches& switches = DeveloperSwitches::Instance();
    if (switches.debugReward) ShowDevAlert("CreateData.DEBUG_REWARD");
    if (switches.debugNotification) ShowDevAlert("DEBUG_NOTIFICATIONS");
    if (switches.debugCanisterSelect) ShowDevAlert("SlimeCreator.DEBUG_CANISTER");
    if (switches.debugResetCoins) ShowDevAlert("GachaBuyPanel.DEBUG_RESET_COINS");
}

void DebugPanel::ShowDevAlert(const std::string& alert) {
    // Alerts pile up in one line: after A and B it reads "ALERT: A, B".
    alertText += (alertText.empty() ? "" : ", ") + alert;
    Object& line = GetObject().DeepChild("DebugAlert");
    line.SetActive(true);
    line.FindDeepChildren<Text>().at(0)->text = "ALERT: " + alertText;
}

void DebugPanel::ToggleLog() {
    logPanel->SetActive(!logPanel->IsActive());
    ScrollToBottom();
}

void DebugPanel::ScrollToBottom() {
    auto& log = logPanel->DeepChild<ScrollView>("LogScrollRect");
    // Height 0 is the bottom; the sideways position is kept.
    log.SetNormalizedPosition({log.NormalizedPosition().x, 0});
}

void DebugPanel::UnlockAllCards() { CreateData::Instance().UnlockAll(); }

void DebugPanel::OnUpdate() {
    constexpr float INTERVAL = 0.5f;
    // Nothing is counted while closed, so a half-filled interval goes on when the panel opens
    // again.
    if (!debugInfoPanel->IsActive()) return;
    // On the real frame time: a stopped game still draws frames, at no speed.
    const GameClock& clock = GameClock::Instance();
    timer += clock.UnscaledDelta();
    ++frames;
    // A 20 ms frame at normal speed adds 50. A frame without duration adds nothing, which avoids
    // dividing by zero, but still counts as a frame.
    if (clock.UnscaledDelta() > 0) totalFPS += clock.timeScale / clock.UnscaledDelta();
    if (timer >= INTERVAL) RefreshLabels();
}

void DebugPanel::RefreshLabels() {
    constexpr double MEGA = 1 << 20;
    const int seconds = static_cast<int>(Device().clock->RealTime());
    // OnUpdate counts the frame before calling this, so the divisor is at least 1.
    SetLabel("FPSLabel", fmt::format("FPS: {:.2f}", totalFPS / static_cast<float>(frames)));
    SetLabel("MEMLabel", fmt::format("MB: {:.2f}", static_cast<double>(Device().info->MemoryInUse()) / MEGA));
    // Minutes are not folded into hours: 125 seconds show as 2:05, and 3725 as 62:05.
    SetLabel("TimeLabel", fmt::format("Time: {}:{:02}", seconds / 60, seconds % 60));
    totalFPS = timer = 0;
    frames = 0;
}

void DebugPanel::SetLabel(std::string_view name, std::string text) {
    GetObject().DeepChild<Text>(name).text = std::move(text);
}

}  // namespace quelmora
