/*
 * Copies the running advert's remaining time to the card after each frame's updates.
 */
#include "shell/adverts/advert_card.h"

#include <cmath>

#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "platform/adverts.h"
#include "platform/platform.h"

namespace quelmora {

void AdvertCard::OnLateUpdate() {
    const std::optional<float> secondsLeft = Device().adverts->SecondsLeft();
    Object& card = GetObject().DeepChild("AdvertCard");
    card.SetActive(secondsLeft.has_value());
    // Rounded up, so 4.2 seconds read "5" and the last second reads "1".
    if (secondsLeft) card.DeepChild<Text>("AdvertCountdown").text = fmt::format("{:.0f}", std::ceil(*secondsLeft));
}

}  // namespace quelmora
