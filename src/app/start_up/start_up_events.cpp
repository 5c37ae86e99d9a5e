/*
 * Turns facts about the device, the installation, the player's balances and the running tests into
 * analytics events. SendStartUpEvents sends one event in every call and adds others by case: for a
 * first run, for each active product test, and for an update from an older version.
 * SendFirstFpsEvents stands apart and reports one speed measurement under two names.
 */
#include "app/start_up/start_up_events.h"

#include "core/economy/quest_energy.h"
#include "core/usage/analytics.h"
#include "core/usage/installation.h"
#include "platform/device_info.h"
#include "platform/platform.h"
#include "platform/settings_store.h"
#include "shell/experiments/product_tester.h"
#include "shell/experiments/remote_ab_tester.h"
#include "slime/slimer.h"

namespace quelmora {

namespace {

std::string GetTestSummary() {
    const std::string local = ProductTester::Instance().GetTestSummaryString();
    // The comma depends on the local part: "a" and "b" give "a,b", while an empty local part gives
    // just "b".
    return local + (local.empty() ? "" : ",") + RemoteABTester::Instance().GetTestSummaryString();
}

}  // namespace

void SendStartUpEvents(const Version& previousVersion) {
    const DeviceFacts& device = Device().info->Facts();
    const std::string version(AppVersion());
    const std::string tests = GetTestSummary();
    const int credits = Economics::Instance().Credits();
    const int energy = QuestEnergy::Instance().Energy();

    // A first run sends both this event and AppInit below, so AppInit alone counts all runs.
    if (Installation::Instance().IsFirstRun()) {
        AnalyticsEvent("FirstInit", {{"activeTier", device.graphicsTier},
                                     {"shaderLevel", device.shaderLevel},
                                     {"devModel", device.model},
                                     {"appVersion", version},
                                     {"energy", energy},
                                     {"tests", tests},
                                     {"credits", credits}});
    }
    Log::Info("Product test summary: {}", tests);
    AnalyticsEvent("AppInit", {{"shareCount", Settings().GetInt("ShareCount")},
                               {"shareExCount", Settings().GetInt("ShareExCount")},
                               {"version", version},
                               {"credits", credits},
                               {"energy", energy},
                               {"tests", tests},
                               {"startupTime", static_cast<float>(Device().clock->RealTime())}});

    const ProductTester& tester = ProductTester::Instance();
    for (const ProdTestType test : tester.ActiveTests()) {
        // The test's value is part of the event's name: a key "Abc" with the value 2 is sent as
        // "AppInitTestAbc2".
        AnalyticsEvent(fmt::format("AppInitTest{}{}", ProductTester::GetKeyName(test), tester.Test(test)));
    }
    // The caller read `previousVersion` before VersionUpgrade stored the running version. Reading
    // the stored one here instead could find the new number already, and the update would go
    // unreported.
    if (Installation::CurrentVersion() > previousVersion) {
        AnalyticsEvent("AppUpdate", {{"first", Settings().GetString(Installation::FIRST_VER_KEY)},
                                     {"from", previousVersion.ToString()},
                                     {"to", version}});
    }
}

void SendFirstFpsEvents() {
    constexpr int FULL_SPEED = 30;
    const DeviceFacts& device = Device().info->Facts();
    const int fps = Slimer::Instance().GetRoundedFPS();
    const EventData data{{"fps", fps},
                         {"slime", Slimer::Instance().slimeName},
                         {"activeTier", device.graphicsTier},
                         {"shaderLevel", device.shaderLevel},
                         {"graphicsDevType", device.graphicsType},
                         {"graphicsDevName", device.graphicsName},
                         {"devName", device.name},
                         {"devModel", device.model}};
    AnalyticsEvent("FirstFPS", data);
    // Only a rounded rate of exactly 30 goes out as fast; 29 is sent as slow.
    AnalyticsEvent(fps == FULL_SPEED ? "FirstFPS-Fast" : "FirstFPS-Slow", data);
}

}  // namespace quelmora
