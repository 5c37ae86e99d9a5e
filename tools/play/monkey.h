#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "play/dice.h"
#include "play/hand.h"
#include "play/outside_world.h"

namespace quelmora {

/// Plays at random. It prefers the controls that it has tapped least, and its mood comes and goes: a patient monkey
/// sees a creation or a quest through, and a frantic one breaks into whatever that has started.
class Monkey {
public:
    Monkey(HostedGame& game, Hand& hand, std::uint64_t seed) : game(game), hand(hand), dice(seed) {}

    /// Leaves the game running with no finger down, whatever the steps did to it.
    void Play(int steps);

private:
    enum class Mood { Patient, Restless, Frantic };

    void ChangeMood();
    void Step();
    void Linger();
    void ComeBack();

    void Tap();
    void TapTwice();
    void TapTwoAtOnce();
    void TapAndGoBack();
    void TapAnywhere() { hand.Tap(Anywhere()); }
    void HoldOrLetGo();
    void Drag();
    void Stir();
    void Type();
    void GoBack() { hand.Press(Key::Back); }
    void PressKeys();
    void Wait() { game.RunFor(dice.Between(0.2f, 2)); }
    void StayAway();
    void Restart();
    void FollowLink();
    void TapNotification();
    void ChangeAnswers() { world.ChangeAnswers(); }

    Vec2 SomeControl();
    Vec2 Anywhere();

    HostedGame& game;
    Hand& hand;
    Dice dice;
    OutsideWorld world{game.device, dice};
    Mood mood = Mood::Patient;
    int stepsOfMood = 0;
    std::map<std::string, int> tapsByName;
    std::deque<std::string> lastTaps;
};

}  // namespace quelmora
