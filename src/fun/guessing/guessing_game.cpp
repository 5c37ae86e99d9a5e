/*
 * Runs a round of guessing which colour the slime hides. Init offers an answer and a decoy on the
 * buttons and dresses the slime in the mystery picture; a tap leads to OnGuessMade, which starts
 * GuessSlimeAnimation, and that calls OnGuessDiscovered once the stirring is done. OnGuessDone and
 * OnGuessCancel both close the round through OnGuessFinalize before they reopen the fun area.
 * isGuessActive ties these together: Init sets it, OnGuessFinalize clears it, and the routine
 * checks it in each frame and stops once it is false.
 */
#include "fun/guessing/guessing_game.h"

#include "core/economy/economics.h"
#include "core/usage/analytics.h"
#include "core/util/dates.h"
#include "core/util/interface.h"
#include "engine/assets/assets.h"
#include "engine/math/random.h"
#include "engine/scene/game_clock.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "fun/fun_area.h"
#include "fun/guessing/color_reveal.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "shell/adverts/ads_controller.h"
#include "shell/coins/coin_collector.h"
#include "shell/coins/info_panel.h"
#include "shell/hints/finger_panel.h"
#include "shell/screens/screens.h"
#include "shell/screens/slime_switcher.h"
#include "slime/slimer.h"

namespace quelmora {

namespace {

constexpr std::string_view LAST_GUESS_KEY = "LastChallengeTime";

/// Why the slime can't hide a colour; null when it can.
const char* FaultOf(const SlimeLook& look) {
    if (look.Materials().size() != 1) return "Expected material count is 1";
    // Has to come before the size check, which reads the texture.
    if (!look.MainTexture()) return "Missing texture";
    const bool fits = look.MainTexture()->Size() == glm::ivec2(SlimeCanvas::SOURCE_SIDE);
    return fits ? nullptr : "Expected main texture dimensions are 512x512";
}

void LogStartUpTime(std::string_view step) {
    Log::Info("Guessing game {} at {:.3f} s", step, Device().clock->RealTime());
}

}  // namespace

void GuessingGame::OnCreate() {
    mainPanel = GameUtils::FindInCanvas("GuessPanel");
    guessColorOptions = GameUtils::FindInCanvas("GuessColorOptions");
    mainPanel->SetActive(false);
    guessColorOptions->SetActive(false);
    LogStartUpTime("created");
}

void GuessingGame::OnStart() {
    LogStartUpTime("started");
    SlimeSwitcher::Instance().RegisterActivityFinalization([this] { return OnGuessFinalize(); });
}

UtcTime GuessingGame::LastGuessTime() {
    return GameUtils::GetPrefsDate(LAST_GUESS_KEY, UtcNow() - std::chrono::days(1));
}

void GuessingGame::ChargeGuess() {
    // Guesses in quick succession add up: if GUESS_MINUTES were 10 and the stored time 3 minutes
    // ago, the new one would lie 7 minutes ahead. After a longer pause it is simply now.
    GameUtils::SetPrefsDate(LAST_GUESS_KEY, std::max(LastGuessTime() + GUESS_MINUTES, UtcNow()));
}

void GuessingGame::Init() {
    correct = false;
    guessStatus = "init";
    Slimer::Instance().EnableSlimeGraphics();
    const Object& answer = OfferOptions();
    if (!LoadMysterySlime()) return;

    SceneObject("Bowl").SetActive(true);
    SetTargetFrameRate(Screens::SLIME_FRAME_RATE);
    isGuessActive = true;
    Screens::Instance().DisableMainUI();
    Slimer::Instance().SetViewMode(SlimeViewMode::CircleBowl);
    ShowPage("GuessColorStartPanel");
    mainPanel->SetActive(true);

    // The stored time changes only in ChargeGuess, once a colour is picked, so opening a round
    // leaves it alone.
    AnalyticsEvent("GuessStart", {{"MinutesSinceLast", TotalSeconds(UtcNow() - LastGuessTime()) / 60}});
    if (Device().isDeveloper) Log::Info("EDITOR DEBUG CORRECT HINT: {}", answer.name);
}

Object& GuessingGame::OfferOptions() {
    const int count = guessColorOptions->ChildCount();
    const int answerIndex = Random::Range(0, count);
    Object& answer = guessColorOptions->ChildAt(answerIndex);
    // The draws run from 0 to count - 4, as WrongOption asks, so there must be at least four
    // options. With 12 there are 9 possible decoys.
    Object& decoy = guessColorOptions->ChildAt(WrongOption(count, answerIndex, Random::Range(0, count - 3)));

    const auto buttons = mainPanel->DeepChild("GuessColors").FindDeepChildren<Button>();
    const Button* rightButton = buttons.at(Random::Range(0, 2));
    for (Button* button : buttons) {
        Object& option = button == rightButton ? answer : decoy;
        button->interactable = true;
        // The buttons outlive the round; without this the handlers of earlier rounds would fire as
        // well.
        button->clicked.DisconnectAll();
        button->clicked.Connect([this, right = Handle(answer), picked = Handle(option)] {
            OnGuessMade(right->Get<Image>(), picked->Get<Image>());
        });
        button->GetObject().DeepChild<Image>("Color").color = option.Get<Image>().color;
        button->GetObject().DeepChild<Text>("Text").text = option.name;
    }
    return answer;
}

bool GuessingGame::LoadMysterySlime() {
    constexpr int CUTOUT_QUEUE = 2450;
    Slimer& slimer = Slimer::Instance();
    slimer.ChangeSlime("__guess");
    if (const char* fault = FaultOf(slimer.Look())) {
        Log::Error("{}", fault);
        return false;
    }
    const TexturePtr picture = Assets::Instance().LoadTexture("Textures/GuessTheColor");
    // Without the picture, the slime's own texture serves, whose size FaultOf has checked.
    mystery.emplace(picture ? *picture : *slimer.Look().MainTexture());
    slimer.Look().MainMaterial()->renderQueue = CUTOUT_QUEUE;
    return true;
}

void GuessingGame::ShowPage(std::string_view page) {
    for (const std::string_view name :
         {"GuessColorStartPanel", "StirSlimePanel", "GuessCorrectPanel", "GuessWrongPanel", "GuessCancelPanel"}) {
        // At most one page shows; a name outside the list would hide them all.
        mainPanel->DeepChild(name).SetActive(name == page);
    }
}

void GuessingGame::OnGuessMade(const Image& imageCorrect, const Image& imageGuess) {
    // A second tap would start a second routine, which would find `mystery` already taken.
    for (Button* button : mainPanel->DeepChild("GuessColors").FindDeepChildren<Button>()) button->interactable = false;
    mainPanel->DeepChild<Image>("GuessedColor").color = imageGuess.color;
    const float hue = ToHsv(imageCorrect.color).h;
    const float guessHue = ToHsv(imageGuess.color).h;
    // An exact comparison works because a right guess passes the same image twice, so both hues
    // come from the same colour.
    guessStatus = hue == guessHue ? "correct" : "wrong";
    // Counted at the pick, so cancelling during the stirring doesn't give it back.
    ChargeGuess();
    StartRoutine(GuessSlimeAnimation(hue, guessHue));
}

Routine GuessingGame::GuessSlimeAnimation(float hue, float guessHue) {
    constexpr float HINT_DELAY = 3;
    SlimeParameters& parameters = Slimer::Instance().Parameters();
    Log::Info("RelativeMovementConstraint is {}", parameters.relativeMovementConstraint);
    parameters.Loosen();
    ShowPage("StirSlimePanel");
    FingerPanel::Instance().StirSample(HINT_DELAY);

    // Moves the canvas out of the member, so that it lives only as long as this routine; value()
    // throws if there is none.
    ColorReveal reveal(std::exchange(mystery, std::nullopt).value(), hue);
    const Handle progressSlider = mainPanel->DeepChild<Slider>("ProgressSlider");
    while (isGuessActive && reveal.NeedsStirring()) {
        reveal.FollowFinger();
        progressSlider->SetValue(reveal.Progress());
        co_await NextFrame{};
    }
    // The round may have been closed while the routine waited, and then no result may be shown or
    // rewarded.
    if (!isGuessActive) co_return;

    // The result appears before the spiral, which then finishes the picture in up to 145 frames.
    OnGuessDiscovered(hue, guessHue);
    FingerPanel::Instance().Hide();
    for (int frame = 0; isGuessActive && frame < Reveal::MAX_SPIRAL_FRAMES; ++frame) {
        reveal.FollowSpiral(frame);
        co_await NextFrame{};
    }
}

void GuessingGame::OnGuessDiscovered(float hue, float guessHue) {
    correct = hue == guessHue;
    // The award is given here, so a round left before the stirring ends earns nothing.
    if (correct) Economics::Instance().GuessCreditAward();
    ShowPage(correct ? "GuessCorrectPanel" : "GuessWrongPanel");
}

void GuessingGame::OnGuessDone() {
    AdsController::Instance().ShowFull();
    // Has to come before FunShow, which sets the info panel its own way and must have the last
    // word.
    OnGuessFinalize();
    AnalyticsEvent("GuessDone", {{"guessStatus", guessStatus}});
    FunArea::Instance().FunShow();
    if (correct) StartRoutine(FlyCoins());
}

Routine GuessingGame::FlyCoins() {
    co_await NextFrame{};
    InfoPanel::Instance().InfoPanelShow(true, false, false, true);
    CoinCollector::Instance().Fly(mainPanel->DeepChild("GuessCorrectPanel"), Economics::Instance().creditsGuess);
}

// Only clears the hint away; the round goes on until OnGuessCancel.
void GuessingGame::GuessCancelRequest() { FingerPanel::Instance().Hide(); }

void GuessingGame::OnGuessCancel() {
    OnGuessFinalize();
    // The status is still "init" if no colour was picked, and otherwise tells how the pick would
    // have come out.
    AnalyticsEvent("GuessCancel", {{"guessStatus", guessStatus}});
    FunArea::Instance().FunShow();
}

bool GuessingGame::OnGuessFinalize() {
    // Clearing the flag first makes a second call do nothing and stops GuessSlimeAnimation when it
    // next resumes. The result tells whether there was a round to end.
    if (!std::exchange(isGuessActive, false)) return false;
    SceneObject("Bowl").SetActive(false);
    Slimer::Instance().SetViewMode(SlimeViewMode::FullScreen);
    InfoPanel::Instance().InfoPanelShow(false, true, false, true);
    mainPanel->SetActive(false);
    return true;
}

}  // namespace quelmora
