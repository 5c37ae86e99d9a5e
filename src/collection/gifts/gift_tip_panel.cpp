/*
 * Decides when the tip about sending gifts appears, and records when it did. ShowIfNeeded requires
 * that the tip has a use and that enough time has passed; both answers live in the settings, so
 * they carry over between runs.
 */
#include "collection/gifts/gift_tip_panel.h"

#include "collection/gifts/gift_creator.h"
#include "core/usage/analytics.h"
#include "core/usage/installation.h"
#include "core/util/dates.h"
#include "core/util/developer_keys.h"
#include "core/util/text.h"
#include "engine/ui/canvas.h"
#include "platform/platform.h"
#include "platform/settings_store.h"
#include "platform/support/log.h"
#include "shell/screens/onboarding.h"

namespace quelmora {

namespace {

constexpr std::chrono::minutes MINUTES_BEFORE_FIRST_TIP{120};
constexpr std::chrono::minutes MINUTES_BETWEEN_GIFT_TIPS{720};
constexpr std::string_view GIFT_CREATE_INIT_KEY = "GiftCreateInit";
constexpr std::string_view GIFT_TIP_TIME_KEY = "GiftTipTime";

}  // namespace

void GiftTipPanel::OnCreate() { GetObject().FindInParents<Canvas>()->UpdateLayout(); }

bool GiftTipPanel::ShowIfNeeded() {
    // The editor key skips the waiting time, but not the conditions in HasUse.
    if (!HasUse() || !(GameUtils::IsEditorKey(Key::T) || IsTimeForTip())) return false;
    GetObject().SetActive(true);
    // Counted from the showing, not the answer, so an ignored tip also starts the next wait.
    GameUtils::SetPrefsDate(GIFT_TIP_TIME_KEY, UtcNow());
    return true;
}

void GiftTipPanel::HideIfPointless() {
    if (!HasUse()) GetObject().SetActive(false);
}

bool GiftTipPanel::HasUse() {
    return Onboarding::Instance().IsDone() && GiftCreator::IsGiftAvailable() &&
           Settings().GetInt(GIFT_CREATE_INIT_KEY) <= 0;
}

bool GiftTipPanel::IsTimeForTip() {
    // After 90 minutes there is no tip; from 120 the first may come, and the next 720 minutes
    // after that one.
    if (Installation::Instance().TimeSinceFirstRun() < MINUTES_BEFORE_FIRST_TIP) return false;
    if (!Settings().HasKey(GIFT_TIP_TIME_KEY)) return true;
    try {
        return UtcNow() - GameUtils::StrToDate(Settings().GetString(GIFT_TIP_TIME_KEY)) >= MINUTES_BETWEEN_GIFT_TIPS;
    } catch (const FormatException& error) {
        Log::Warning("Error in ShowGiftTipIfNeeded {}", error.what());
        return false;
    }
}

// One count is enough to end the tips, since HasUse asks for zero.
void GiftTipPanel::OnGiftInit() { Settings().AddInt(GIFT_CREATE_INIT_KEY, 1); }

void GiftTipPanel::GiftTipClosed(bool later) {
    AnalyticsEvent("GiftTip", {{"action", std::string(later ? "Later" : "Gift")}});
    GetObject().SetActive(false);
}

}  // namespace quelmora
