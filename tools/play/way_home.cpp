/*
 * Leads the game back to the slime selection from wherever it stands, by moves that a player could
 * make. Each round lets the game settle, tests for home, and then presses the back key if the
 * reachable controls form a new view, or taps one of them if that view was met before.
 */
#include "play/way_home.h"

#include <algorithm>
#include <map>

#include <fmt/ranges.h>

#include "play/screen.h"
#include "play/script_error.h"

namespace quelmora {

namespace {

bool IsHome() {
    // A tab that is shown but covered, as by a dialog, isn't home yet.
    Object* tab = FindShown("SlimeSelectPanel/Toggle-Premade");
    return tab && !Obstacle(*tab);
}

std::vector<std::string> PathsInReach() {
    std::vector<std::string> paths;
    for (const Object* control : ReachableControls()) paths.push_back(PathOf(*control));
    return paths;
}

/// Of those that were tried least, one that leads back.
void TapAWayOut(Hand& hand, std::map<std::string, int>& tries) {
    std::vector<Object*> controls = ReachableControls();
    // Where this is the sole control in reach, the move passes without a tap.
    std::erase_if(controls, [](const Object* control) { return control->name == "ExitYesButton"; });
    if (controls.empty()) return;
    const Object* best = std::ranges::min(
        controls, {}, [&](const Object* control) { return std::pair(tries[PathOf(*control)], !LeadsBack(*control)); });
    ++tries[PathOf(*best)];
    hand.Tap(ScreenRect(*best).Center());
}

}  // namespace

bool LeadsBack(const Object& control) {
    constexpr std::string_view WORDS[] = {"Cancel", "Close", "Back", "Exit", "Home", "NoButton"};
    return std::ranges::any_of(WORDS,
                               [&](std::string_view word) { return control.name.find(word) != std::string::npos; });
}

void GoHome(HostedGame& game, Hand& hand) {
    constexpr int MOST_MOVES = 12;
    constexpr double SECONDS_TO_SETTLE = 2;
    std::map<std::string, int> tries;
    std::vector<std::vector<std::string>> seen;
    for (int move = 0; move < MOST_MOVES; ++move) {
        game.RunFor(SECONDS_TO_SETTLE);
        if (IsHome()) return;
        const std::vector<std::string> view = PathsInReach();
        // With nothing in reach there is nothing to tap, so the back key is pressed even for a
        // repeated view.
        if (std::ranges::count(seen, view) == 0 || view.empty()) {
            hand.Press(Key::Back);
        } else {
            TapAWayOut(hand, tries);
        }
        seen.push_back(view);
    }
    Fail("there is no way to the selection; in reach are: {}", fmt::join(PathsInReach(), ", "));
}

}  // namespace quelmora
