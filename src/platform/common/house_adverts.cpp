/*
 * Show gives a card an end time on the clock, and Poll clears it and emits the result once the
 * time is up or Skip has set the flag. During a pause SecondsLeft counts from the moment of
 * pausing, and OnPause then moves the end time by the length of the pause.
 */
#include "platform/common/house_adverts.h"

#include <algorithm>
#include <string_view>

namespace quelmora {

namespace {

constexpr double CARD_SECONDS = 5;
constexpr std::string_view REWARDED_PLACEMENT = "rewardedVideo";
constexpr std::string_view INTERSTITIAL_PLACEMENT = "video";

}  // namespace

bool HouseAdverts::IsReady(const std::string& placement) const {
    if (!isInitialized || card) return false;
    const bool isInterstitial = placement.empty() || placement == INTERSTITIAL_PLACEMENT;
    return placement == REWARDED_PLACEMENT || (isInterstitial && showsInterstitials);
}

void HouseAdverts::Show(const std::string& placement) {
    if (IsReady(placement)) card = Card{placement, clock.RealTime() + CARD_SECONDS};
}

std::optional<float> HouseAdverts::SecondsLeft() const {
    if (!card) return std::nullopt;
    return static_cast<float>(std::max(0.0, card->endTime - pausedAt.value_or(clock.RealTime())));
}

void HouseAdverts::Skip() {
    if (card) card->isSkipped = true;
}

void HouseAdverts::Poll() {
    if (!card) return;
    // SecondsLeft stops at exactly 0, and a card that has run out counts as Finished even if it
    // was skipped.
    const bool isOver = *SecondsLeft() == 0;
    if (!isOver && !card->isSkipped) return;

    const std::string placement = card->placement;
    // Cleared before the signal, so that a listener can already show the next card.
    card.reset();
    finished.Emit(placement, isOver ? AdResult::Finished : AdResult::Skipped);
}

void HouseAdverts::OnPause(bool isPaused) {
    // A card ending at 15, paused at 12 and resumed at 20, now ends at 23: 3 seconds are left, as
    // before.
    if (card && pausedAt) card->endTime += clock.RealTime() - *pausedAt;
    pausedAt = isPaused ? std::optional(clock.RealTime()) : std::nullopt;
}

}  // namespace quelmora
