/*
 * Runs the rating dialog as a chain of pages: stars, a wait, then feedback or thanks. HandleRating
 * opens it when IsDue agrees, OnRate lights the stars and enables the done button, and OnRateDone
 * stores the result and moves on. The later pages and events read the same rateResult, and a
 * stored rating other than 0 ends the asking.
 */
#include "shell/dialogs/rating_manager.h"

#include "core/economy/economics.h"
#include "core/usage/analytics.h"
#include "core/usage/installation.h"
#include "core/util/dates.h"
#include "core/util/developer_keys.h"
#include "core/util/interface.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/text_input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/platform.h"
#include "platform/settings_store.h"
#include "slime/slimer.h"

namespace quelmora {

namespace {

constexpr std::string_view RATING_KEY = "Rating";
constexpr float SECONDS_OF_PLAY_BEFORE_ASKING = 180;

}  // namespace

void RatingManager::OnCreate() {
    // Has to be set before RateUsPanelClose, which uses the handle.
    ratePanel = GameUtils::FindInCanvas("RatePanel");
    RateUsPanelClose();
}

void RatingManager::HandleRating() {
    if (ratePanel->IsActive()) return;
    try {
        // If the stored first-run date can't be parsed, the error is logged and the dialog stays
        // closed.
        if (IsDue() || GameUtils::IsEditorLeftShift()) OpenRatingDialog();
    } catch (const FormatException& error) {
        Log::Error("Error in FirstRunTime: {}", error.what());
    }
}

bool RatingManager::IsDue() {
    // All three must hold: more than 180 seconds of SlimeMoveTime, no rating stored, and a first
    // run over a day ago. The date is parsed only once the first two do.
    return Economics::Instance().SlimeMoveTime() > SECONDS_OF_PLAY_BEFORE_ASKING &&
           Settings().GetInt(RATING_KEY) == 0 &&
           GameUtils::StrToDate(Settings().GetString(Installation::FIRST_RUN_TIME_KEY)) <
               UtcNow() - std::chrono::days(1);
}

void RatingManager::OpenRatingDialog() {
    SetRateResult(0);
    // Keeps the done button off until OnRate has replaced the 0 set above.
    SetRateDoneActivation(false);
    ShowPage("RateStarPanel");
    ratePanel->SetActive(true);
}

void RatingManager::OnRate(int rate) {
    SetRateResult(rate);
    SetRateDoneActivation(true);
}

void RatingManager::SetRateResult(int rate) {
    int index = 0;
    for (const Button* star : ratePanel->DeepChild("RateStars").FindDeepChildren<Button>()) {
        // The index advances with each star, so a rate of 3 lights indexes 0, 1 and 2, and a rate
        // of 0 lights none.
        star->GetObject().DeepChild<Image>("Star").color = index++ < rate ? litStar : unlitStar;
    }
    rateResult = rate;
}

void RatingManager::SetRateDoneActivation(bool isActive) {
    Object& button = ratePanel->DeepChild("RateDoneButton");
    button.Get<Button>().interactable = isActive;
    button.FindDeepChildren<Text>().at(0)->SetAlpha(isActive ? 1 : 0.3f);
}

void RatingManager::ShowPage(std::string_view page) {
    for (const std::string_view name : {"RateStarPanel", "RateWaitPanel", "RateFeedbackPanel", "RateThanksPanel"}) {
        ratePanel->DeepChild(name).SetActive(name == page);
    }
}

void RatingManager::OnRateDone() {
    const Slimer& slimer = Slimer::Instance();
    Settings().SetInt(RATING_KEY, rateResult);
    AnalyticsEvent("Rate", {{"slime", slimer.slimeName}, {"rate", rateResult}, {"FPS", slimer.GetRoundedFPS()}});
    ShowPage("RateWaitPanel");
    StartRoutine(ShowPageAfterRating());
}

Routine RatingManager::ShowPageAfterRating() {
    // Only a rating above 4 holds the wait page for two seconds. Below 3 the feedback form
    // follows, from 3 up the thanks.
    if (rateResult > 4) co_await Seconds{2};
    ShowPage(rateResult < 3 ? "RateFeedbackPanel" : "RateThanksPanel");
}

void RatingManager::OnRateFeedback() {
    const Slimer& slimer = Slimer::Instance();
    const std::string feedback = ratePanel->DeepChild<TextInput>("FeedbackInput").text;
    // Blank feedback sends no event, but the thanks page follows all the same.
    if (!GameUtils::Trim(feedback).empty()) {
        AnalyticsEvent("Feedback", {{"slime", slimer.slimeName},
                                    {"rate", rateResult},
                                    {"feedback", feedback},
                                    {"FPS", slimer.GetRoundedFPS()}});
    }
    ShowPage("RateThanksPanel");
}

}  // namespace quelmora
