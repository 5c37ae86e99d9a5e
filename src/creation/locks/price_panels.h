#pragma once

#include "core/catalogue/create_element.h"
#include "engine/scene/object.h"
#include "platform/support/signal.h"

namespace quelmora {

/// Sells an element for credits, in the economy mode that puts prices on the choice buttons.
class PricePanels {
public:
    explicit PricePanels(Object& mainPanel);

    /// Offers the element, or says that the credits don't suffice.
    void ShowPurchaseLock(CreateElement& element);
    /// Buys the element on offer.
    void OnPurchase();

    Signal<const CreateElement&> purchased;

private:
    Object& purchaseAvailablePanel;
    Object& purchaseUnavailablePanel;
    Object& purchaseDonePanel;
    CreateElement* offered = nullptr;
};

}  // namespace quelmora
