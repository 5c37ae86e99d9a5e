#include <gmock/gmock.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "collection/capsules/gacha_manager.h"
#include "engine/scene/object.h"
#include "play/player.h"
#include "quests/quest_manager.h"
#include "shell/dialogs/busy_panel.h"
#include "shell/screens/slime_switcher.h"

namespace quelmora {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr std::string_view TO_PLAY = "tap Toggle-Premade\nwait 1\ntap Tab.Premade/clear_purple\nwait 1";

bool IsCovered() { return BusyPanel::Instance().GetObject().IsShown(); }

/// The next end of the activities fails, in the middle of the finalisers.
void FailNextFinalizers() {
    SlimeSwitcher::Instance().RegisterActivityFinalization([isArmed = true]() mutable -> bool {
        if (std::exchange(isArmed, false)) throw std::runtime_error("finaliser failed");
        return false;
    });
}

// Each of them covers the screen while the activities end; a failure there must leave it free for the player.
TEST(FailingRoutinesTest, TakeTheBusyPanelAwayAndLeaveTheBackKeyWorking) {
    struct Case {
        std::string name;
        std::string_view opening;
        std::string trigger;
        std::function<void()> call;
        std::string_view toExitPanel;
    };
    const Case cases[] = {
        {"back key in play", TO_PLAY, "back", {}, "back\nwait 1\nback"},
        {"change of slime", "tap Toggle-Premade\nwait 1", "tap Tab.Premade/clear_blue", {}, "back\nwait 1\nback"},
        {"quest from a notification", "", "", [] { QuestManager::Instance().OnPlayFromNotification(); }, "back"},
        {"quest for coins", TO_PLAY, "", [] { QuestManager::Instance().OnGetCoinsClick(); }, "back\nwait 1\nback"},
        {"capsule from a notification", TO_PLAY, "", [] { GachaManager::Instance().FromNotification(); },
         "back\nwait 1\nback"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player player;
        player.Run("wait 1\n" + std::string(c.opening));
        FailNextFinalizers();
        if (c.call) c.call();
        EXPECT_THAT([&] { player.Run(c.trigger + "\nframes 1"); },
                    ThrowsMessage<ScriptError>(HasSubstr("finaliser failed")));
        player.Run("frames 3\nexpect hidden BusyPanel\nexpect log finaliser failed");
        EXPECT_FALSE(IsCovered());

        // The key is answered again, up to the exit dialog.
        player.Run(std::string(c.toExitPanel) + "\nwait 1\nexpect shown ExitPanel");
        player.Finish();
    }
}

Routine HoldTheCover() {
    BusyCover cover;
    co_await Seconds{60};
}

TEST(FailingRoutinesTest, AStoppedRoutineTakesItsCoverAway) {
    Player player;
    player.Run("wait 1");
    {
        Routine routine = HoldTheCover();
        routine.Step();
        EXPECT_TRUE(IsCovered());
    }
    EXPECT_FALSE(IsCovered());
    player.Finish();
}

}  // namespace
}  // namespace quelmora
