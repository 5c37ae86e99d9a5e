#pragma once

#include "engine/math/color.h"
#include "engine/scene/object.h"
#include "platform/support/singleton.h"

namespace quelmora {

/// Asks an engaged player for stars, once; a low rating leads to a feedback form.
class RatingManager : public Component, public Singleton<RatingManager> {
public:
    RatingManager(Color litStar, Color unlitStar) : litStar(litStar), unlitStar(unlitStar) {}

    /// Opens the dialog when it is due.
    void HandleRating();
    void OpenRatingDialog();

    void OnRate(int rate);
    void OnRateDone();
    void OnRateFeedback();
    void RateUsPanelClose() { ratePanel->SetActive(false); }

private:
    void OnCreate() override;

    static bool IsDue();
    void SetRateResult(int rate);
    void SetRateDoneActivation(bool isActive);
    void ShowPage(std::string_view page);
    Routine ShowPageAfterRating();

    Color litStar;
    Color unlitStar;
    Handle<Object> ratePanel;
    int rateResult = 0;
};

}  // namespace quelmora
