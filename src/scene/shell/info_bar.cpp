/*
 * Builds the bar with the coin and energy counters and the animator that both share. The parts are
 * made first, then the animator that moves them by name, and InfoPanel comes last. The animator
 * idles or loops while coins are being earned, and its triggered states play once and return to
 * idle. Names matter here: the tracks find their objects by them, and so does the coin flight.
 */
#include "scene/shell/shell_scene.h"

#include "core/util/interface.h"
#include "scene/kit/kit.h"
#include "scene/kit/particles.h"
#include "shell/coins/credit_text_view.h"
#include "shell/coins/info_panel.h"
#include "shell/fitters/edge_fitter.h"

namespace quelmora {

namespace {

constexpr float COUNTER_HEIGHT = 56;
constexpr float COUNTER_TOP = 28;
constexpr float COINS_WIDTH = 180;
constexpr float ENERGY_WIDTH = 136;
constexpr float SYMBOL_SIZE = 68;
constexpr float SYMBOL_OVERHANG = 14;

// A tab that hangs from beyond the screen's corner, so that a notch opens no gap above it.
void AddTab(Object& bar) {
    constexpr float BEYOND = 200;
    // The extra 200 goes on both width and height, and the tab is shifted by the same 200 up and
    // to the right. Of its height of 310, the lowest 110 show, which is the height of the bar.
    const Vec2 size = Vec2(COINS_WIDTH + SYMBOL_OVERHANG + 2 * Theme::MARGIN - 6, Stage::INFO_BAR_HEIGHT) + BEYOND;
    Shape(bar, "InfoPanelBG", TopRight(-BEYOND, -BEYOND, size.x, size.y), Theme::GRAPE.WithAlpha(0.3f), 46);
}

Object& AddCounter(Object& bar, std::string name, float fromRight, float width) {
    Object& counter =
        Card(bar, std::move(name), TopRight(fromRight, COUNTER_TOP, width, COUNTER_HEIGHT), Theme::CREAM, FULLY_ROUND);
    auto& face = counter.Get<Image>();
    // The face takes no touches, so a finger on a counter still reaches what lies beneath.
    face.isRaycastTarget = false;
    face.shadow = {Theme::SHADOW, 8, 4};
    return counter;
}

void AddNumber(Object& counter, std::string name, CreditTextView::Shows shows) {
    // The left inset is 68 - 14 + 4 = 58: the symbol starts 14 outside the counter and so ends 54
    // inside it, which leaves a gap of 4 before the number.
    Object& label = Label(counter, std::move(name), Fill(SYMBOL_SIZE - SYMBOL_OVERHANG + 4, 4, 16, 4), "0", 32);
    label.Get<Text>().wraps = false;
    label.Add<CreditTextView>(shows);
}

Placement SymbolPlace() { return Left(-SYMBOL_OVERHANG, 0, SYMBOL_SIZE, SYMBOL_SIZE); }

void AddLandingBurst(Object& target) {
    ParticleEffect& effect = Particles(target, "CoinsEffect", "particles/sparkle", Fill());
    effect.palette = {WHITE, Theme::GOLD, Flavors::GOLD.top};
    effect.burst.count = 3;
    effect.startLifetime = 0.55f;
    effect.speed = {220, 420};
    effect.drag = 4;
    effect.size = {24, 44};
    effect.spin = {-200, 200};
    effect.endScale = 0.4f;
}

void AddCoins(Object& bar) {
    Object& counter = AddCounter(bar, "CoinsPanel", Theme::MARGIN, COINS_WIDTH);
    // The rim starts out fully clear; the Earning and CoinCollect states bring it up through its
    // opacity.
    Ring(counter, "EarningRim", Fill(-3), Theme::GOLD.WithAlpha(0), 6);
    AddNumber(counter, "CreditText", CreditTextView::Shows::CoinBalance);
    // BuildCoinFlight looks this object up by name as the place where coins land, so a new name
    // has to be changed there too.
    Object& target = Node(counter, "CoinTarget", SymbolPlace());
    Picture(target, "CoinSymbol", Fill(), COIN_ART);
    AddLandingBurst(target);

    Hidden(RoundButton(counter, "GetCoinsBtn", Bottom(0, -68, 60, 60), Flavors::YES, "plus",
                       [] { GameUtils::FindInCanvas("GetCoinsPanel").SetActive(true); }));
}

void AddEnergy(Object& bar) {
    // The offset steps over the coin counter: its margin from the edge, its width of 180 and the
    // 14 by which its symbol sticks out, and then one more margin as the gap between the two.
    Object& counter = AddCounter(bar, "Energy", COINS_WIDTH + SYMBOL_OVERHANG + 2 * Theme::MARGIN, ENERGY_WIDTH);
    AddNumber(counter, "EnergyText", CreditTextView::Shows::WhatIsSet);
    Object& timer = Shape(counter, "EnergyTimerPanel", Bottom(14, -22, 84, 28), Theme::PLUM, FULLY_ROUND);
    Label(timer, "EnergyTimer", Fill(4, 0), "00:00", 20, WHITE);
    Picture(counter, "EnergySymbol", SymbolPlace(), ENERGY_ART);
}

void Animate(Animator& animator) {
    const Keys<float> bounce = {{0, 1}, {0.1, 1.3, Ease::CubicOut}, {0.4, 1, Ease::BackOut}};
    animator.State("Idle").When("IsActive", true, "Earning");

    // Earning swings the symbol and pulses the rim in a loop of 0.8 s. Both tracks end on the
    // value they began with, so the loop has no visible jump.
    AnimationState& earning = animator.State("Earning").Loop().When("IsActive", false, "Idle");
    earning.On("CoinSymbol").Turn({{0, 0}, {0.2, 12, Ease::SineOut}, {0.6, -12}, {0.8, 0, Ease::SineIn}});
    earning.On("EarningRim").Opacity({{0, 0.35}, {0.4, 1}, {0.8, 0.35}});

    // The pops return to Idle even when they interrupt Earning; if IsActive is still true, Idle
    // leads straight back to it.
    animator.Triggered("Pop").On("CoinSymbol").Scale(bounce).On("CreditText").Scale(bounce).Then("Idle");
    animator.Triggered("EnergyPop").On("EnergySymbol").Scale(bounce).On("EnergyText").Scale(bounce).Then("Idle");

    // It begins at its peak, because the next coin restarts it a moment later.
    AnimationState& collect = animator.Triggered("CoinCollect").Then("Idle");
    collect.On("CoinSymbol").Scale({{0, 1.35}, {0.25, 1, Ease::CubicOut}});
    collect.On("EarningRim").Opacity({{0, 1}, {0.4, 0}});
}

}  // namespace

void BuildInfoBar(const Stage& stage) {
    Object& bar = Node(stage.infoBar, "InfoPanel", TopBar(0, Stage::INFO_BAR_HEIGHT));
    AddTab(bar);
    AddEnergy(bar);
    AddCoins(bar);
    Animate(bar.Add<Animator>());
    bar.Add<ResizeBySafeAreaTop>(true, true);
    bar.Add<InfoPanel>();
}

}  // namespace quelmora
