/*
 * Drives the game with random gestures, keys and interruptions. `Play` repeats a step, a pause and
 * a recovery; the mood weighs the habits in `Step`, sets the length of the pause in `Linger` and
 * sways the choice in `SomeControl`. All chance comes from `dice`, which `world` shares, so adding
 * or reordering a draw changes what a seed plays from there on. A step may leave the game paused
 * or quit, and `ComeBack` has to mend that before the next one.
 */
#include "play/monkey.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/support/log.h"
#include "play/screen.h"
#include "play/way_home.h"

namespace quelmora {

namespace {

// Far from the numbers that the hand gives its own fingers.
constexpr int HOLDING_FINGER = 20;
constexpr int SECOND_FINGER = 21;

bool IsStirWanted() { return FindShown("StirSlimePanel") != nullptr; }

}  // namespace

void Monkey::Play(int steps) {
    const bool wasProtected = std::exchange(game.device.answers.protectsPackagedFolder, true);
    ComeBack();
    for (int i = 0; i < steps; ++i) {
        // The count starts at zero, so the first step picks a mood. The decrement leaves -1 then,
        // which `ChangeMood` overwrites.
        if (stepsOfMood-- == 0) ChangeMood();
        Step();
        Linger();
        ComeBack();
    }
    hand.Up(HOLDING_FINGER);
    game.RunFrame();
    // The lift may itself press something that quits or pauses the game.
    ComeBack();
    game.device.answers.protectsPackagedFolder = wasProtected;
}

void Monkey::ChangeMood() {
    // The weights follow the order of `Mood`: two in five patient, one in five restless, two in
    // five frantic.
    mood = static_cast<Mood>(dice.ByWeight({2, 1, 2}));
    stepsOfMood = static_cast<int>(dice.Between(3, mood == Mood::Patient ? 40 : 25));
    hand.Up(HOLDING_FINGER);
}

void Monkey::Step() {
    struct Habit {
        void (Monkey::*act)();
        // Indexed by `Mood`, so the columns must keep the order of the enum. Weights are relative:
        // the patient column adds up to 101.2, so 85 for `Tap` is about 84 %. Zero rules a habit
        // out in that mood.
        std::array<double, 3> weightByMood;
    };
    static constexpr Habit HABITS[] = {
        {&Monkey::Tap, {85, 50, 40}},
        {&Monkey::TapTwice, {2, 3, 8}},
        {&Monkey::TapTwoAtOnce, {1, 4, 14}},
        {&Monkey::TapAndGoBack, {0, 1, 4}},
        {&Monkey::TapAnywhere, {2, 3, 4}},
        {&Monkey::HoldOrLetGo, {0, 3, 8}},
        {&Monkey::Drag, {5, 10, 4}},
        {&Monkey::Stir, {2, 6, 1}},
        {&Monkey::Type, {1, 1, 1}},
        {&Monkey::GoBack, {0, 6, 6}},
        {&Monkey::PressKeys, {0, 1, 1}},
        {&Monkey::Wait, {2, 6, 1}},
        {&Monkey::StayAway, {0.5, 3, 2}},
        {&Monkey::Restart, {0, 0.3, 0.3}},
        {&Monkey::FollowLink, {0.2, 1, 2}},
        {&Monkey::TapNotification, {0, 1, 1.5}},
        {&Monkey::ChangeAnswers, {0.5, 1, 1}},
    };
    // `Play` has already taken one step off, so adding two is a net gain of one, and the mood
    // can't run out here.
    if (mood == Mood::Patient && IsStirWanted() && !dice.OneIn(5)) {
        stepsOfMood += 2;  // having got this far, it wants to see the end
        return Stir();
    }
    if (game.device.record.isTextInputOn && dice.OneIn(2)) return Type();

    std::vector<double> weights;
    for (const Habit& habit : HABITS) weights.push_back(habit.weightByMood[static_cast<std::size_t>(mood)]);
    (this->*HABITS[dice.ByWeight(weights)].act)();
}

void Monkey::Linger() {
    switch (mood) {
        case Mood::Patient: return game.RunFor(dice.Between(0.1f, 0.7f));
        case Mood::Restless: return game.RunFor(dice.Between(0, 0.3f));
        // Zero, one or two frames, so the next step may follow with none in between.
        case Mood::Frantic: return game.RunFrames(static_cast<int>(dice.Below(3)));
    }
}

void Monkey::ComeBack() {
    // The restart comes first, because unpausing runs a frame and a game that has quit would
    // throw.
    if (game.HasQuit()) Restart();
    game.SetPaused(false);
}

void Monkey::Tap() { hand.Tap(SomeControl()); }

void Monkey::TapTwice() {
    // One point for both taps, whatever the first has brought up there.
    const Vec2 point = SomeControl();
    hand.Tap(point);
    if (!game.HasQuit()) hand.Tap(point);
}

// The second finger lifts in the same frame as the first, or in one of the next few.
void Monkey::TapTwoAtOnce() {
    const Vec2 first = SomeControl();
    const Vec2 second = dice.OneIn(4) ? first : SomeControl();
    // The finger may still be down from `HoldOrLetGo`, and `Down` fails for one that is.
    hand.Up(HOLDING_FINGER);
    hand.Down(HOLDING_FINGER, first);
    hand.Down(SECOND_FINGER, second);
    game.RunFrame();
    hand.Up(HOLDING_FINGER);
    // `Below(5)` may give zero as well, so both lifts share a frame in 60 % of cases: 1/2 + 1/2 ·
    // 1/5.
    game.RunFrames(dice.OneIn(2) ? 0 : static_cast<int>(dice.Below(5)));
    hand.Up(SECOND_FINGER);
    game.RunFrames(1);
}

void Monkey::TapAndGoBack() {
    hand.Down(SECOND_FINGER, SomeControl());
    // The finger's press and the Back key arrive in the same frame.
    game.Send(KeyEvent{Key::Back, true});
    hand.Up(SECOND_FINGER);
    game.device.Push(KeyEvent{Key::Back, false});
    game.RunFrames(1);
}

// The finger stays down through the steps that follow, and so may lift on a screen that it didn't press.
void Monkey::HoldOrLetGo() {
    if (hand.IsDown(HOLDING_FINGER)) {
        hand.Up(HOLDING_FINGER);
    } else {
        hand.Down(HOLDING_FINGER, dice.OneIn(3) ? Anywhere() : SomeControl());
    }
    game.RunFrame();
}

void Monkey::Drag() {
    const Vec2 from = dice.OneIn(2) ? Anywhere() : SomeControl();
    const Vec2 to = Anywhere();
    hand.Drag(from, to, dice.Between(0.1f, 0.6f));
}

void Monkey::Stir() {
    const int fingerCount = dice.OneIn(4) ? 3 : 1;
    hand.Stir(dice.Between(0.3f, 4), fingerCount);
}

void Monkey::Type() {
    // Awkward input on purpose: path separators, markup, a format specifier, right-to-left text,
    // great length, and the byte 0xff, which never occurs in valid UTF-8.
    static const std::string TEXTS[] = {"Goo",       " ",           "../a/b_c.slm", "<b><color=red>%s{}",
                                        "שלום עולם", "🙂 é\xff", "&d=?#+",       std::string(300, 'W')};
    game.Send(TextEvent{dice.OneOf(TEXTS)});
    if (dice.OneIn(2) && !game.HasQuit()) hand.Press(dice.OneIn(2) ? Key::Enter : Key::Backspace);
}

// Only the developer tools listen to these, some of them while a finger taps.
void Monkey::PressKeys() {
    constexpr Key KEYS[] = {Key::Tab,    Key::LeftShift, Key::LeftControl, Key::Digit1, Key::Digit2,
                            Key::Digit3, Key::C,         Key::E,           Key::I,      Key::T};
    const Key key = dice.OneOf(KEYS);
    // Pushed, not sent, so the key goes down in the tap's first frame and comes up only after its
    // last.
    game.device.Push(KeyEvent{key, true});
    Tap();
    game.device.Push(KeyEvent{key, false});
}

void Monkey::StayAway() {
    constexpr float HOUR = 60 * 60;
    game.SetPaused(true);
    hand.Forget();
    // One absence in eight ranges from a day back to three days ahead, so the wall clock may also
    // run backwards; the others last up to two hours.
    game.device.SkipWallClock(dice.OneIn(8) ? dice.Between(-24 * HOUR, 72 * HOUR) : dice.Between(0, 2 * HOUR));
}

// Now and then a link or a notification is what starts the game again.
void Monkey::Restart() {
    // Chosen before `Stop` restarts the device, since `SomeLink` reads the device's record.
    const std::string link = world.SomeLink();
    game.Stop();
    hand.Forget();
    if (dice.OneIn(4)) game.device.Push(LinkEvent{link});
    if (dice.OneIn(4)) world.TapSomeNotification();
    game.Start();
}

void Monkey::FollowLink() {
    const std::string link = world.SomeLink();
    // The link then arrives at a paused game, which `ComeBack` resumes after lingering.
    if (dice.OneIn(2)) StayAway();
    game.device.Push(LinkEvent{link});
}

void Monkey::TapNotification() {
    StayAway();
    world.TapSomeNotification();
}

Vec2 Monkey::SomeControl() {
    constexpr double PATIENT_WISH_TO_LEAVE = 0.05;
    constexpr double INTEREST_AFTER_A_TAP = 0.1;
    constexpr std::size_t TAPS_REMEMBERED = 8;
    const std::vector<Object*> controls = ReachableControls();
    if (controls.empty()) return Anywhere();

    std::vector<double> weights;
    for (const Object* control : controls) {
        const double wish = mood == Mood::Patient && LeadsBack(*control) ? PATIENT_WISH_TO_LEAVE : 1;
        // Each tap among the last eight divides the weight by ten, and the total count by name
        // lowers it more slowly. A control tapped three times in all, twice of late, gets 0.01 /
        // √4 = 0.005. Controls of the same name share both counts.
        const double interest = std::pow(INTEREST_AFTER_A_TAP, std::ranges::count(lastTaps, control->name));
        weights.push_back(wish * interest / std::sqrt(1 + tapsByName[control->name]));
    }
    const Object& chosen = *controls[dice.ByWeight(weights)];
    Log::Info("The monkey aims at {}", PathOf(chosen));
    ++tapsByName[chosen.name];
    lastTaps.push_back(chosen.name);
    if (lastTaps.size() > TAPS_REMEMBERED) lastTaps.pop_front();
    return ScreenRect(chosen).Center();
}

Vec2 Monkey::Anywhere() { return Vec2{dice.Between(0, 1), dice.Between(0, 1)} * ScreenSize(); }

}  // namespace quelmora
