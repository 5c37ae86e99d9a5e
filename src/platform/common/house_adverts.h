#pragma once

#include <optional>
#include <string>

#include "platform/adverts.h"
#include "platform/clock.h"

namespace quelmora {

/// Keeps the time of the five-second card. The countdown stands still while the app is paused.
class HouseAdverts : public Adverts {
public:
    HouseAdverts(const Clock& clock, bool showsInterstitials) : clock(clock), showsInterstitials(showsInterstitials) {}

    void Initialize(const std::string&, bool) override { isInitialized = true; }
    bool IsInitialized() const override { return isInitialized; }
    bool IsReady(const std::string& placement) const override;

    void Show(const std::string& placement) override;
    std::optional<float> SecondsLeft() const override;
    void Skip() override;

    // No banner is ever ready.
    void ShowBanner(const std::string&) override {}
    void HideBanner() override {}
    bool IsBannerLoaded() const override { return false; }

    void Poll() override;
    void OnPause(bool isPaused) override;

private:
    struct Card {
        std::string placement;
        double endTime;
        bool isSkipped = false;
    };

    const Clock& clock;
    bool showsInterstitials;
    bool isInitialized = false;
    std::optional<Card> card;
    std::optional<double> pausedAt;
};

}  // namespace quelmora
