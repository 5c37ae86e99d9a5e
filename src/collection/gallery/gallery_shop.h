#pragma once

#include "core/storage/slime_ui_element.h"
#include "platform/adverts.h"

namespace quelmora {

/// Selling gallery slimes. Every entry counts as bought at present, so no cell offers these.
namespace GalleryShop {

/// Shows the offer of a slime that the player can afford.
void OnAvailableSlimeClick(const SlimeUIElement& entry);
/// The offer's buy control calls `CheckPrice` in its place.
inline void OnBuySlime(const SlimeUIElement& /*entry*/) {}

/// Asks for a confirmation when the coins are more than the price, and says that they are too few otherwise.
void CheckPrice(const SlimeUIElement& entry);

/// Hands the slime over and shows the built-in slimes again.
void OnLockedSlimeClick(const SlimeUIElement& entry);
void PurchaseCoinSuccess(const SlimeUIElement& entry);
void BuySlime(const SlimeUIElement& entry);
void UnlockAllGallerySlimes();

void OnAwardedVideoBuyClick();
void AwardSlime(const SlimeUIElement& entry, AdResult result);

}  // namespace GalleryShop

}  // namespace quelmora
