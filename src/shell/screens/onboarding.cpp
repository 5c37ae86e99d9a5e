/*
 * Works out the onboarding stage from the stored flag, the first installed version, the owner's
 * counters and whether the slime was ever pulled. The first test that matches decides, so their
 * order matters.
 */
#include "shell/screens/onboarding.h"

#include "core/usage/analytics.h"
#include "core/usage/installation.h"
#include "platform/platform.h"
#include "platform/settings_store.h"
#include "slime/slimer.h"

namespace quelmora {

namespace {

constexpr std::string_view ONBOARD_COMPLETE_KEY = "OnBoardComplete";

}  // namespace

OnboardState Onboarding::GetOnboardState() const {
    if (Settings().GetInt(ONBOARD_COMPLETE_KEY) == 1) return OnboardState::Done;
    // Whoever first installed an earlier version counts as done.
    if (Installation::IsFirstVersionBefore(Installation::CurrentVersion())) return OnboardState::Done;
    // Later progress is tested first: one finished creation and no opened capsule give
    // BeforeGacha, whether or not the slime was pulled.
    if (completedCreations() != 0) return openedGachas() != 0 ? OnboardState::Done : OnboardState::BeforeGacha;
    if (Slimer::Instance().Fingers().UserPulled())
        return isCreating() ? OnboardState::FirstCreate : OnboardState::BeforeCreate;
    return OnboardState::BeforePlay;
}

void Onboarding::OnBoardComplete() {
    Settings().SetInt(ONBOARD_COMPLETE_KEY, 1);
    Settings().Save();
    AnalyticsEvent("OnBoardComplete", {{"time", fmt::format("{}", static_cast<float>(Device().clock->RealTime()))},
                                       {"isFirstRun", FlagText(Installation::Instance().IsFirstRun())}});
}

}  // namespace quelmora
