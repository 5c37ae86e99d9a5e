#include "core/economy/coin_awards.h"

#include "core/economy/economics.h"
#include "engine/scene/game_clock.h"
#include "platform/platform.h"
#include "platform/settings_store.h"

namespace quelmora {

void CoinAwards::AddCall(int coins) {
    constexpr float DELAY = 1.5f;
    waiting.push_back({coins, GameTime() + DELAY});
}

void CoinAwards::OnUpdate() {
    while (!waiting.empty() && waiting.front().dueTime <= GameTime()) PayOldest();
}

void CoinAwards::PayAll() {
    while (!waiting.empty()) PayOldest();
}

void CoinAwards::PayOldest() {
    Settings().AddInt(Economics::COINS_KEY, waiting.front().coins);
    waiting.pop_front();
}

}  // namespace quelmora
