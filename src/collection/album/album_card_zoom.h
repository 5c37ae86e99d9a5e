#pragma once

#include "platform/support/signal.h"
#include "platform/support/singleton.h"
#include "widgets/cards/album_card.h"

namespace quelmora {

/// Lifts a tapped card out of the album, shows it large, and offers to make a slime with it.
class AlbumCardZoom : public Component, public Singleton<AlbumCardZoom> {
public:
    enum class State { OFF, ZOOM_IN, BUTTONS_APPEAR, IDLE, ZOOM_OUT };

    void ZoomIn(AlbumCard& tapped);
    void ZoomOut();
    void CreateFromCard();
    void SetState(State newState);

    Signal<CreateElement&> creationWanted;

private:
    void OnAttach() override;
    void OnUpdate() override;

    /// From 0, on the tapped card, to 1, on the stand.
    void PlaceCard(float zoom);

    Handle<AlbumCard> card;
    Handle<AlbumCard> fromCard;
    Handle<Image> fadedBg;
    Handle<CanvasGroup> moreButtons;
    State state = State::OFF;
    float timer = 0;
    Vec3 origScale{1};
    Vec3 fromPosition{0};
    Vec3 fromScale{1};
    float fadeOrigAlpha = 1;
    float buttonsFromAlpha = 1;
};

}  // namespace quelmora
