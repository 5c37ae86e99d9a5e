/*
 * Ties the social panel, the gift tip, recording and the gift receiver to the screens, the slimer
 * and the start-up. Signals carry news one way, while assigned callbacks let the slime creator and
 * the start-up ask and get an answer. The listeners look up their targets when they run, not while
 * connecting.
 */
#include "app/connections/connections.h"

#include "app/developer/dummy_gift.h"
#include "app/link_inbox.h"
#include "app/start_up/start_up.h"
#include "collection/gifts/gift_receiver.h"
#include "collection/gifts/gift_tip_panel.h"
#include "collection/social/record_control.h"
#include "collection/social/share_image.h"
#include "collection/social/social_panel.h"
#include "core/util/developer_keys.h"
#include "creation/slime_creator.h"
#include "shell/screens/screens.h"
#include "shell/screens/slime_switcher.h"
#include "slime/slimer.h"

namespace quelmora {

void ConnectGifts() {
    Screens& screens = Screens::Instance();
    screens.playEntered.Connect([] {
        ShareImage::Instance().MarkStale();
        SocialPanel::Instance().SocialPanelShow();
        GiftTipPanel::Instance().HideIfPointless();
    });
    screens.homeClicked.Connect([] { RecordControl::Instance().OnResetRecording(); });
    SlimeSwitcher::Instance().slimeChanged.Connect([] { GiftTipPanel::Instance().ShowIfNeeded(); });

    Slimer& slimer = Slimer::Instance();
    slimer.rebuilt.Connect([] { RecordControl::Instance().OnResetRecording(); });
    slimer.stepped.Connect([](float) { SocialPanel::Instance().ReturnWhenIdle(); });
    slimer.Fingers().touchedOutsideGui.Connect([] { SocialPanel::Instance().OnSlimeTouched(); });

    SlimeCreator::Instance().runDeveloperShortcut = [] {
        // Without left control held, false tells the caller that no shortcut ran.
        if (!GameUtils::IsEditorLeftControl()) return false;
        DummyGiftRecieve(false);
        return true;
    };

    StartUp& startUp = StartUp::Instance();
    startUp.initialising.Connect([] { SocialPanel::Instance().EnableMaximizeButton(); });
    startUp.playerReturned.Connect([] { SocialPanel::Instance().OnSocialPanelShow(); });
    // Keeps the check assigned before as the last resort, so its reasons still count; plain
    // assignment would drop them. After ConnectQuests the chain asks links and gifts first, then
    // notifications and quests.
    startUp.isBusyWithLaunchRequest = [others = startUp.isBusyWithLaunchRequest] {
        return LinkInbox::Instance().HasLink() || GiftReceiver::Instance().IsActive() || others();
    };
    startUp.showGiftTip = [] { return GiftTipPanel::Instance().ShowIfNeeded(); };
}

}  // namespace quelmora
