/*
 * Builds the layer on which reward coins fly to the coin counter, with a label for the sum.
 * BuildCoinFlight makes the usual start point and the label, then gives CoinCollector the start
 * point, the target and AddCoin as the maker of coins. The target is looked up by name in the info
 * bar, so the bar has to be built first.
 */
#include "scene/shell/shell_scene.h"

#include <fmt/format.h>

#include "scene/kit/kit.h"
#include "shell/coins/coin_collector.h"
#include "shell/coins/flying_coin.h"

namespace quelmora {

namespace {

constexpr int SPIN_FRAMES = 6;
constexpr float COIN_SIZE = 72;

Object& AddCoin(Object& parent) {
    std::vector<TexturePtr> frames;
    for (int i = 0; i < SPIN_FRAMES; ++i) frames.push_back(Art(fmt::format("coin_spin/{}", i)));
    Object& coin = Picture(parent, "FlyingCoin", Sized(COIN_SIZE, COIN_SIZE));
    coin.Add<FlyingCoin>(std::move(frames));
    return coin;
}

void AddSum(Object& flight) {
    Object& holder = Node(flight, "CoinsSum", Sized(0, 0));
    Object& label = Headline(holder, "CoinsSumText", Sized(400, 110), "", 80);
    label.Get<Text>().color = Flavors::GOLD.top;

    auto& animator = label.Add<Animator>();
    animator.State("Unseen").Fade({{0, 0}});
    // The sum grows to full size while it rises 90 in 0.35 s, drifts on to 110 by 1.5 s, then
    // fades out as it climbs to 170 at 1.9 s.
    animator.Triggered("Pop")
        .Scale({{0, 0.2}, {0.35, 1, Ease::BackOut}})
        .Move({{0, {0, 0}},
               {0.35, {0, 90}, Ease::CubicOut},
               {1.5, {0, 110}, Ease::Linear},
               {1.9, {0, 170}, Ease::QuadIn}})
        .Fade({{1.5, 1}, {1.9, 0}});
}

}  // namespace

void BuildCoinFlight(const Stage& stage) {
    Object& flight = Node(stage.topmost, "CoinCollector");
    // The start of rewards that name none, which the quest's result screen takes in.
    Object& usualSource = Node(flight, "CoinsFlyFrom", Sized(0, 0));
    AddSum(flight);
    flight.Add<CoinCollector>(AddCoin, usualSource, stage.infoBar.DeepChild("CoinTarget"));
}

}  // namespace quelmora
