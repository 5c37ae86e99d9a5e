#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "platform/support/singleton.h"

namespace quelmora {

class FlyingCoin;
class ParticleEffect;

/// Shows a reward as a swarm of coins that fly to the info bar's counter. Paying it is the economy's job.
class CoinCollector : public Component, public Singleton<CoinCollector> {
public:
    /// `coinBase` builds one `FlyingCoin`. `flyTo` is the counter, with the effect "CoinsEffect" under it.
    CoinCollector(Template coinBase, Object& flyFrom, Object& flyTo)
        : coinBase(std::move(coinBase)), flyFrom(flyFrom), flyTo(flyTo) {}

    static int CoinCount(int sum);

    /// Without a source, the coins start at the usual place.
    void Fly(const Object* from, int sum);
    void Fly(const Object& from, int sum) { Fly(&from, sum); }
    void Hide();

private:
    void OnCreate() override;
    void OnDisable() override { Hide(); }

    void TuneBurst(int coinCount);
    void ShowSum(Vec3 position, int sum);
    void OnCoinLanded(const FlyingCoin& coin);
    void PlayBurst(const FlyingCoin& coin);

    Template coinBase;
    Handle<Object> flyFrom;
    Handle<Object> flyTo;
    std::vector<Handle<FlyingCoin>> coins;
    Handle<Object> coinsSumText;
    Handle<ParticleEffect> coinsEffect;
};

}  // namespace quelmora
