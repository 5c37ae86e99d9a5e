#include <gmock/gmock.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "app/start_up/start_up.h"
#include "collection/capsules/gacha_manager.h"
#include "engine/scene/object.h"
#include "platform/support/signal.h"
#include "play/player.h"
#include "quests/quest_manager.h"
#include "shell/dialogs/busy_panel.h"
#include "shell/screens/screens.h"
#include "shell/screens/slime_switcher.h"

namespace quelmora {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr std::string_view TO_PLAY = "tap Toggle-Premade\nwait 1\ntap Tab.Premade/clear_purple\nwait 1";
constexpr std::string_view FAILURE = "step failed";

bool IsCovered() { return BusyPanel::Instance().GetObject().IsShown(); }

/// The next end of the activities fails, in the middle of the finalisers. The finaliser stays, harmless, for the run.
Subscription FailNextFinalizers() {
    SlimeSwitcher::Instance().RegisterActivityFinalization([isArmed = true]() mutable -> bool {
        if (std::exchange(isArmed, false)) throw std::runtime_error(std::string(FAILURE));
        return false;
    });
    return {};
}

/// The next time the screens make way for a panel, that fails.
Subscription FailNextDismissal() {
    return Screens::Instance().selectionDismissed.Subscribe([isArmed = true]() mutable {
        if (std::exchange(isArmed, false)) throw std::runtime_error(std::string(FAILURE));
    });
}

// Each of them covers the screen while it runs, and its control waits for it to end. A failure on the way must leave
// the screen free and the control working: the same action succeeds at the second try.
TEST(FailingRoutinesTest, LeaveTheScreenFreeAndTheActionWorkingAgain) {
    struct Case {
        std::string name;
        std::string_view opening;
        std::string trigger;
        std::function<void()> call;
        std::string_view again;  ///< the action once more, and what it should have done
        std::string_view toExitPanel;
        std::function<Subscription()> fail = FailNextFinalizers;
    };
    const Case cases[] = {
        {"back key in play", TO_PLAY, "back", {}, "back\nwait 1\nexpect shown SlimeSelectPanel", "back"},
        {"change of slime",
         "tap Toggle-Premade\nwait 1",
         "tap Tab.Premade/clear_blue",
         {},
         "back\nwait 1\ntap Tab.Premade/clear_blue\nwait 1\nexpect setting slimeName clear_blue",
         "back\nwait 1\nback"},
        {"quest from a notification", "", "", [] { QuestManager::Instance().OnPlayFromNotification(); },
         "wait 1\nexpect shown QuestPanel\nexpect shown QuestSplash", "back\nwait 1\nback\nwait 1\nback"},
        {"quest for coins", TO_PLAY, "", [] { QuestManager::Instance().OnGetCoinsClick(); },
         "wait 1\nexpect shown QuestPanel\nexpect hidden QuestSplash", "back\nwait 1\nback\nwait 1\nback"},
        {"quest from the selection",
         "",
         "scroll-to ListQuestButton\ntap ListQuestButton",
         {},
         // The failure left the selection half dismissed; the menu brings it back.
         "tap MainHomeBtn\nwait 1\nscroll-to ListQuestButton\ntap ListQuestButton\nwait 1\nexpect shown QuestPanel",
         "back\nwait 1\nback\nwait 1\nback",
         FailNextDismissal},
        {"capsule from a notification", TO_PLAY, "", [] { GachaManager::Instance().FromNotification(); },
         "wait 1\nexpect shown GachaOpenPanel", "back\nwait 1\nback"},
        {"bought capsule",
         "tap GachaAvailablePanel\ntap OpenButton\ntap ClaimButton\nwait 1.5\nset-int Coinss 5000",
         "tap GachaUnavailablePanel\nwait 0.5\ntap GachaBuyPanel/BuyButton\nwait 1",
         {},
         // The failure left the selection half dismissed; the menu brings it back.
         "tap MainFunBtn\nwait 1\ntap MainHomeBtn\nwait 1\n"
         "tap GachaAvailablePanel\ntap OpenButton\ntap ClaimButton\nwait 1.5\n"
         "tap GachaUnavailablePanel\nwait 0.5\ntap GachaBuyPanel/BuyButton\nuntil shown GachaOpenPanel",
         "back\nwait 1\nback",
         FailNextDismissal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player player;
        player.Run("wait 1\n" + std::string(c.opening));
        const Subscription failing = c.fail();
        if (c.call) c.call();
        EXPECT_THAT([&] { player.Run(c.trigger + "\nframes 1"); }, ThrowsMessage<ScriptError>(HasSubstr(FAILURE)));
        player.Run("frames 3\nexpect hidden BusyPanel\nexpect log " + std::string(FAILURE));
        EXPECT_FALSE(IsCovered());
        // Else the next start-up step would leave the screen to a request that is long over.
        EXPECT_FALSE(StartUp::Instance().isBusyWithLaunchRequest());

        if (c.call) c.call();
        EXPECT_NO_THROW(player.Run(std::string(c.again)));
        // The back key is answered again, up to the exit dialog.
        EXPECT_NO_THROW(player.Run(std::string(c.toExitPanel) + "\nwait 1\nexpect shown ExitPanel"));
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
