/*
 * Lets a sum of coins fly from a source to the counter, with a sum text, sounds and a burst of
 * particles. OnCreate makes the largest number of coins once, and each Fly sends off as many of
 * them as the sum deserves. Every coin reports its landing to OnCoinLanded.
 */
#include "shell/coins/coin_collector.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/particles/particle_effect.h"
#include "engine/ui/text.h"
#include "shell/coins/flying_coin.h"
#include "shell/coins/info_panel.h"
#include "shell/sound/audio_manager.h"

namespace quelmora {

namespace {

constexpr int MIN_COINS = 8;
constexpr int MAX_COINS = 25;
constexpr int MIN_SUM = 100;
constexpr int MAX_SUM = 1500;
constexpr Vec2 JITTER{0.5f, 0.1f};  ///< world units, to either side
constexpr float COIN_INTERVAL = 0.05f;

Vec3 Jitter() { return {Random::Range(-JITTER.x, JITTER.x), Random::Range(-JITTER.y, JITTER.y), 0}; }

}  // namespace

int CoinCollector::CoinCount(int sum) {
    // Sums outside 100 to 1500 count as the nearest limit, so the result stays between 8 and 25
    // and never exceeds the coins that exist. A sum of 450 gives a share of 0.25, and 0.25 * 17 =
    // 4.25 rounds to 4, so 12 coins fly.
    const float share = static_cast<float>(std::clamp(sum, MIN_SUM, MAX_SUM) - MIN_SUM) / (MAX_SUM - MIN_SUM);
    return MIN_COINS + static_cast<int>(std::nearbyint(share * (MAX_COINS - MIN_COINS)));
}

void CoinCollector::OnCreate() {
    for (int i = 0; i < MAX_COINS; ++i) {
        auto& coin = Instantiate(coinBase, GetObject()).Get<FlyingCoin>();
        coin.onLanded = [this, &coin] { OnCoinLanded(coin); };
        coins.emplace_back(coin);
    }
    coinsEffect = flyTo->DeepChild<ParticleEffect>("CoinsEffect");
    coinsSumText = GetObject().DeepChild("CoinsSumText");
    // Comes after the loop, as the coins were added as children too and would otherwise cover the
    // text.
    coinsSumText->Parent()->MakeLastChild();
    Hide();
}

void CoinCollector::Fly(const Object* from, int sum) {
    if (sum == 0) return;
    GetObject().SetActive(true);
    PlaySound("RewardCredits");

    const Vec3 source = (from ? *from : *flyFrom).WorldPosition();
    const int count = CoinCount(sum);
    TuneBurst(count);
    for (int i = 0; i < count; ++i) {
        // The coins leave one after another: with 12 of them, the last starts after 0.55 seconds.
        const float delay = COIN_INTERVAL * static_cast<float>(i);
        coins.at(static_cast<std::size_t>(i))->Fly(source + Jitter(), flyTo->WorldPosition(), delay);
    }
    ShowSum(source, sum);
}

void CoinCollector::Hide() {
    // The check also protects coinsSumText, which is not set before the coins exist.
    if (coins.empty()) return;  // still to be created, which ends in hiding
    for (const auto& coin : coins) coin->Hide();
    coinsSumText->SetActive(false);
    GetObject().SetActive(false);
}

void CoinCollector::TuneBurst(int coinCount) {
    // One burst for each coin, at the interval at which the coins set out. The duration adds a
    // particle's lifetime, so the last burst can fade.
    coinsEffect->burst.repeats = coinCount;
    coinsEffect->burst.interval = COIN_INTERVAL;
    coinsEffect->duration = coinsEffect->startLifetime + COIN_INTERVAL * static_cast<float>(coinCount);
}

void CoinCollector::ShowSum(Vec3 position, int sum) {
    coinsSumText->Parent()->SetWorldPosition(position);
    coinsSumText->Get<Text>().text = "+" + std::to_string(sum);
    coinsSumText->SetActive(true);
    coinsSumText->Get<Animator>().SetTrigger("Pop");
}

void CoinCollector::OnCoinLanded(const FlyingCoin& coin) {
    PlaySound("SingleCoin");
    PlayBurst(coin);
    InfoPanel::Instance().Pop("CoinCollect");
}

// The first coin sets off the bursts for all of them.
void CoinCollector::PlayBurst(const FlyingCoin& coin) {
    if (&coin == coins.front().Get() && coinsEffect->IsRunning()) coinsEffect->Play();
}

}  // namespace quelmora
