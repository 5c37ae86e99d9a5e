#pragma once

#include <string>

#include "platform/support/singleton.h"
#include "widgets/cards/album_card.h"

namespace quelmora {

/// A chest that opens into two prize cards. The prizes are the player's from that moment; claiming only shows them off.
class GachaOpenPanel : public Component, public Singleton<GachaOpenPanel> {
public:
    /// `newSource` names the caller, for the draw and for analytics.
    void Show(std::string_view newSource);
    void Open();
    /// Returns to the selection, with the prizes if there are any. A capsule that wasn't opened keeps waiting.
    void Claim();
    /// Marks the prizes as new and hides the panel; false when it wasn't shown.
    bool Close();

private:
    void OnAttach() override;

    void ShowControls(bool isOpened);
    const CreateElement* AlbumTarget() const;

    std::string source;
    Handle<Object> openButton;
    Handle<Object> claimButton;
    Handle<AlbumCard> prizeCard1;
    Handle<AlbumCard> prizeCard2;
};

}  // namespace quelmora
