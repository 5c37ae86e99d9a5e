/*
 * Plays through the rating prompt with one script after another, moving the clock forward by hand
 * and checking when the panel appears.
 */
#include "core/economy/economics.h"
#include "support/game_fixture.h"

namespace quelmora {
namespace {

using RatingTest = GameFixture;

TEST_F(RatingTest, ThePromptWaitsForThreeMinutesOfPlayAndADayAndComesOnce) {
    const std::string visitSelection = "tap Tab.Premade/clear_purple\nwait 1\ntap MainHomeBtn\nwait 1\n";
    // Credits are then calculated directly until the move time passes 180 seconds, which spares
    // the test three minutes of stirring.
    player.Run("wait 1\nscroll-to Tab.Premade/clear_purple\ntap Tab.Premade/clear_purple\nwait 1");
    while (Economics::Instance().SlimeMoveTime() <= 180) Economics::Instance().CalculateCredits(10, true);
    // This skips 23 hours, one too few; the next 2 make it 25.
    player.Run("skip 82800\ntap MainHomeBtn\nwait 1\nexpect hidden RatePanel");
    player.Run("skip 7200\n" + visitSelection +
               "tap RatePanel/Star5\ntap RateDoneButton\nwait 1\nexpect hidden RateThanksPanel");
    player.Run("wait 2\ntap ThanksCloseButton\nexpect setting Rating 5");
    player.Run(visitSelection + "expect hidden RatePanel");
}

}  // namespace
}  // namespace quelmora
