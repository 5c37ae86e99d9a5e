#pragma once

#include <functional>
#include <vector>

#include "core/catalogue/create_element.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace quelmora {

/// A catalogue element or a sum of coins as a card. An element can be under two locks: the capsule lock greys it,
/// and the coin lock swaps its tap for an offer to buy it.
class AlbumCard : public Component {
public:
    /// Which handler a tap goes to.
    enum class Mode { Album, Create };

    struct Handlers {
        std::function<void(AlbumCard&)> zoom;
        std::function<void(CreateElement&)> create;
    };

    struct Look {
        Color protoHeaderColor;
        Color decoHeaderColor;
        Color colorHeaderColor;
        Color coinsHeaderColor;
        Color lockedHeaderColor;
        Color grayedImageColor;
        std::vector<TexturePtr> tierIcons;  ///< from the free tier up
        TexturePtr coinIcon;
        TexturePtr emptyBottle;
        TexturePtr envelopeIcon;
        /// Under the coin lock the picture shrinks and rises, so that the price sits below it.
        float pricedArtScale = 1;
        float pricedArtLift = 0;
    };

    AlbumCard(Look look, Handlers handlers) : look(std::move(look)), handlers(std::move(handlers)) {}

    void Set(CreateElement& element);
    void SetCoins(int count);
    void Unset();
    CreateElement* Element() const { return createElement; }
    int Coins() const { return coinsCount; }

    void Show() { canvasGroup->Enable(true); }
    void Hide() { canvasGroup->Enable(false); }
    void DisableZoom() { button->SetEnabled(false); }

    // The coin lock.
    void Locked(int cost);
    void Unlocked();

    /// The card's tap.
    void Zoom();
    /// The coin lock's buy control.
    void UnlockItemHere();
    /// The purchase was confirmed, by when the card that asked may be gone.
    static void UnlockYesBtnAction(const std::string& name, int cost);

    /// Reports an event about the element on the card.
    void Report(std::string_view event) const;

    Mode mode = Mode::Album;

private:
    void OnAttach() override;
    void OnUpdate() override;

    void Refresh();
    void ShowKind(std::string title, Color headerColor, TexturePtr picture);
    void ShowElementKind();
    void ShowTier(int cost);
    void UpdateByLock();
    void PlaceArt(float scale, float lift);

    Look look;
    Handlers handlers;
    CreateElement* createElement = nullptr;
    int coinsCount = 0;
    int dirtyCode = -1;

    Handle<CanvasGroup> canvasGroup;
    Handle<Button> button;
    Handle<Animator> cardTransformAnim;
    Handle<Text> assetName;
    Handle<Image> assetImage;
    Handle<Image> colorBottle;
    Handle<Image> headerBg;
    Handle<Object> cardOverlay;
    Handle<Object> glowAfterGacha;
    Handle<Object> lockImages;
};

}  // namespace quelmora
