/*
 * Sells one element at a time through three panels: the offer, a notice that the credits fall
 * short, and a confirmation. ShowPurchaseLock remembers the element and OnPurchase buys that one,
 * so an offer has to come first. Offers, failures and sales are reported to analytics.
 */
#include "creation/locks/price_panels.h"

#include "core/catalogue/element_kinds.h"
#include "core/economy/economics.h"
#include "creation/create_events.h"
#include "engine/assets/assets.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/sound/audio_manager.h"

namespace quelmora {

namespace {

using ElemType = CreateElement::ElemType;

// Jars have no offer, so asking for the title of one throws.
std::string OfferTitle(ElemType type) {
    switch (type) {
        case ElemType::proto: return "Get Slime";
        case ElemType::child: return "Get Decoration";
        case ElemType::color: return "Get Color";
        case ElemType::decocolor: return "Get Decoration Color";
        case ElemType::canister: break;
    }
    throw std::invalid_argument("Unsupported element: " + ToString(type));
}

/// Colours and colour sets have no picture of their own.
TexturePtr PictureOf(const CreateElement& element) {
    return Assets::Instance().LoadTexture(element.buttonImage.empty() ? "UI/elements/drop" : element.buttonImage);
}

void InitPurchasePanel(Object& panel, const CreateElement& element) {
    const auto* color = dynamic_cast<const CreateElementColor*>(&element);
    auto& image = panel.DeepChild<Image>("Image");
    // Set for every element, because the image would otherwise keep the tint of the colour shown
    // before.
    image.color = color ? color->buttonColor : WHITE;
    image.texture = PictureOf(element);
    panel.DeepChild<Text>("Label").text = element.buttonLabel;
    // The price is optional, so a panel may do without that child.
    if (Object* price = panel.FindDeepChild("Price")) price->Get<Text>().text = Economics::FormatCredit(element.cost);
    panel.SetActive(true);
}

bool CanAfford(const CreateElement& element) { return Economics::Instance().Credits() >= element.cost; }

}  // namespace

PricePanels::PricePanels(Object& mainPanel)
    : purchaseAvailablePanel(mainPanel.DeepChild("PurchaseAvailablePanel")),
      purchaseUnavailablePanel(mainPanel.DeepChild("PurchaseUnavailablePanel")),
      purchaseDonePanel(mainPanel.DeepChild("PurchaseDonePanel")) {}

void PricePanels::ShowPurchaseLock(CreateElement& element) {
    purchaseAvailablePanel.DeepChild<Text>("Title").text = OfferTitle(element.Type());
    // A bare pointer that is kept until the next offer, so the element must still exist when
    // OnPurchase runs.
    offered = &element;
    InitPurchasePanel(CanAfford(element) ? purchaseAvailablePanel : purchaseUnavailablePanel, element);
    CreateEvents::AnalyticsPurchase("BuyElementInit", element, {{"IsAvailable", CanAfford(element)}});
}

void PricePanels::OnPurchase() {
    CreateElement& element = *offered;
    purchaseAvailablePanel.SetActive(false);
    // The balance may have changed since the offer opened, so it is checked again. Purchase isn't
    // tried when the credits fall short, and nothing is spent unless it succeeds.
    if (!CanAfford(element) || !element.Purchase()) {
        CreateEvents::AnalyticsPurchase("BuyElementError", element);
        // Picks the panel anew, so a balance that has become too small now leads to the notice
        // instead of the offer.
        return ShowPurchaseLock(element);
    }
    Economics::Instance().SpendCredits(element.cost);
    PlaySound("BuyDIYElement");
    purchased.Emit(element);
    InitPurchasePanel(purchaseDonePanel, element);
    CreateEvents::AnalyticsPurchase("BuyElementDone", element);
}

}  // namespace quelmora
