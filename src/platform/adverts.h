#pragma once

#include <optional>
#include <string>

#include "platform/service.h"
#include "platform/support/signal.h"

namespace quelmora {

enum class AdResult { Failed, Skipped, Finished };

/// There is no advertising network: an advert is a card of our own, which the game draws while one is showing.
class Adverts : public Service {
public:
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsReady(const std::string& placement) const = 0;

    /// The empty placement is the default one. A placement with nothing to show does nothing.
    virtual void Show(const std::string& placement) = 0;

    /// Empty while no card is showing.
    virtual std::optional<float> SecondsLeft() const = 0;
    virtual void Skip() = 0;

    virtual void ShowBanner(const std::string& placement) = 0;
    virtual void HideBanner() = 0;
    virtual bool IsBannerLoaded() const = 0;

    Signal<const std::string&, AdResult> finished;
};

}  // namespace quelmora
