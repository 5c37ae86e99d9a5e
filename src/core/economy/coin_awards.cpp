/*
 * Queues awards and adds each to the stored coins 1.5 seconds of game time later, or sooner when
 * `PayAll` empties the queue.
 */
#include "core/economy/coin_awards.h"

#include "core/economy/economics.h"
#include "engine/scene/game_clock.h"
#include "platform/platform.h"
#include "platform/settings_store.h"

namespace quelmora {

void CoinAwards::AddCall(int coins, std::function<void()> settle) {
    constexpr float DELAY = 1.5f;
    // One delay for all keeps the queue in due order, so `OnUpdate` need only look at the front.
    waiting.push_back({coins, GameTime() + DELAY, std::move(settle)});
}

void CoinAwards::OnUpdate() {
    while (!waiting.empty() && waiting.front().dueTime <= GameTime()) PayOldest();
}

void CoinAwards::PayAll() {
    while (!waiting.empty()) PayOldest();
}

void CoinAwards::PayOldest() {
    const Award award = std::move(waiting.front());
    // Removed before `settle` runs, so that a nested `PayAll` can't pay it twice.
    waiting.pop_front();
    Settings().AddInt(Economics::COINS_KEY, award.coins);
    if (award.settle) award.settle();
}

}  // namespace quelmora
