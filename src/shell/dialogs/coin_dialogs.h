#pragma once

#include <string>

#include "engine/scene/object.h"
#include "platform/support/signal.h"
#include "platform/support/singleton.h"

namespace quelmora {

/// The confirmations of a purchase with coins, and the offer of an advert when the coins don't suffice.
class CoinDialogs : public Component, public Singleton<CoinDialogs> {
public:
    /// For an album card.
    void BuyPanelOpen(std::string name, int cost);
    void BuyPanelClose();
    void BuyPanelYesAction();

    void NotCoinOpen();

    /// For a gallery slime, whose name and price the gallery has stored.
    void LessAmountForGallery();

    void AfterAdsAddExtraCoin();

    /// The player wants the element of that name at that price.
    Signal<const std::string&, int> elementPurchaseConfirmed;

private:
    std::string eleName;
    int eleCost = 0;
};

}  // namespace quelmora
