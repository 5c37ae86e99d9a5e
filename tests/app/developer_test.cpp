#include "app/developer/developer_tools.h"
#include "support/game_fixture.h"

namespace quelmora {
namespace {

class DeveloperTest : public GameFixture {
protected:
    DeveloperTest() : GameFixture({.isDeveloper = true}) {}
};

// The frame rate is the game's speed over the frames actually drawn, so a hidden game runs at none.
TEST_F(DeveloperTest, TheFrameRateOfAHiddenGameIsNone) {
    player.Run("set-int OnBoardComplete 1\nwait 1\ntap DebugOpenButton\nwait 1\nexpect text FPSLabel FPS: 60.00");
    DeveloperTools::OnHideGame(false);
    player.Run("wait 1\nexpect text FPSLabel FPS: 0.00");
    DeveloperTools::OnHideGame(true);
    player.Run("wait 1\nexpect text FPSLabel FPS: 60.00");
}

}  // namespace
}  // namespace quelmora
