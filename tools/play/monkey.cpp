#include "play/monkey.h"

#include "play/screen.h"

namespace quelmora {

void Monkey::Play(int steps) {
    ComeBack();
    for (int i = 0; i < steps; ++i) {
        Step();
        game.RunFor(Between(0, 0.3f));
        ComeBack();
    }
}

void Monkey::Step() {
    const float percent = Between(0, 100);
    if (percent < 55) {
        TapSomething();
    } else if (percent < 67) {
        const Vec2 from = Anywhere();
        const Vec2 to = Anywhere();
        hand.Drag(from, to, Between(0.1f, 0.6f));
    } else if (percent < 79) {
        const int fingerCount = percent < 75 ? 1 : 3;
        hand.Stir(Between(0.3f, 4), fingerCount);
    } else if (percent < 86) {
        hand.Press(Key::Back);
    } else if (percent < 89) {
        StayAway();
    } else {
        game.RunFor(Between(0.2f, 2));
    }
}

void Monkey::TapSomething() {
    const std::vector<Object*> controls = ReachableControls();
    hand.Tap(controls.empty() ? Anywhere() : ScreenRect(*controls[chance() % controls.size()]).Center());
}

void Monkey::StayAway() {
    constexpr float LONGEST_ABSENCE = 2 * 60 * 60;
    game.SetPaused(true);
    hand.Forget();
    game.device.SkipWallClock(Between(0, LONGEST_ABSENCE));
}

void Monkey::ComeBack() {
    if (game.HasQuit()) {
        game.Stop();
        hand.Forget();
        game.Start();
    }
    game.SetPaused(false);
}

float Monkey::Between(float min, float max) { return std::uniform_real_distribution(min, max)(chance); }

Vec2 Monkey::Anywhere() { return Vec2{Between(0, 1), Between(0, 1)} * ScreenSize(); }

}  // namespace quelmora
