/*
 * Plays the giving of slimes from end to end: scripts tap through wrapping, sharing, opening and
 * refusal, and the tests then check panels, events, stored files and coins. The link is the only
 * thing that passes from sender to receiver, each of whom plays in a Player of their own. Most
 * game state is reached through singletons, so one game has to end before the next begins.
 * GiftTest starts with a slime of the player's own, against which failed or cancelled gifts are
 * measured.
 */
#include <filesystem>

#include "collection/gallery/slime_gallery.h"
#include "collection/gifts/gift_link.h"
#include "collection/gifts/gift_tip_panel.h"
#include "core/economy/economics.h"
#include "core/storage/gift_payload.h"
#include "core/storage/slime_file.h"
#include "core/storage/slime_storage.h"
#include "engine/render/image_codec.h"
#include "engine/scene/scene.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/settings_store.h"
#include "platform/share_sheet.h"
#include "shell/coins/info_panel.h"
#include "shell/dialogs/delete_dialog.h"
#include "shell/screens/slime_switcher.h"
#include "slime/slimer.h"
#include "support/game_fixture.h"

namespace quelmora {
namespace {

// Mixes right-to-left and Cyrillic text, markup, an ampersand and an accent, so that a lost escape
// or encoding step on the way shows up as a different label.
constexpr std::string_view LABEL = "שלום <b>Слайм</b> & é";

// A slime that settles after loading earns a few coins of its own.
constexpr int PLAY_COINS = 200;

/// Ends in play, with a slime that the player has made.
void MakeSlime(Player& player) {
    player.Run("set-int OnBoardComplete 1\nwait 1");
    Slimer& slimer = Slimer::Instance();
    slimer.ChangeSlime("gummy-party");
    slimer.displayLabel = LABEL;
    slimer.InitSlimeAndSave(true, true, false);
    SlimeSwitcher::Instance().OnChangeSlime(slimer.slimeName, "create");
    player.Run("wait 1");
}

int Coins() { return Settings().GetInt(Economics::COINS_KEY); }

/// From the box colours to a wrapped gift: a mint box with a red ribbon.
constexpr std::string_view WRAP_MINT_AND_RED = R"(
    tap BoxMint
    tap BoxColorNextButton
    wait 1
    tap RibbonRed
    tap RibbonColorNextButton
    wait 1
    )";

// The current slime as the bytes of its file, which can still be compared after the game that made
// it has ended.
Bytes StoredSlime() { return SlimeStorage::EncodeSlimeFile(SlimeStorage::GetSlimeData(Slimer::Instance().slimeName)); }

TEST(GiftBetweenPlayers, ArrivesAsTheSameSlimeAndOnlyOnce) {
    std::string link;
    Bytes sent;
    {
        // The scope ends the sender's game before the receiver's starts, so the link and the
        // stored bytes are copied out of it first.
        Player sender;
        MakeSlime(sender);
        // Next leads nowhere until a colour is chosen, and choosing mint after red moves the mark
        // instead of adding a second one.
        sender.Run(R"(tap GiftButton
            wait 1
            tap BoxColorNextButton
            expect hidden RibbonColorPanel
            tap BoxRed
            tap BoxMint
            expect shown BoxMint/Chosen
            expect hidden BoxRed/Chosen)");
        // Wrapping is opened a second time to show that the colour chosen in the first round has
        // been forgotten.
        sender.Run(std::string(WRAP_MINT_AND_RED) + R"(expect event GiftCreateReady
            expect shared &cb=56E6C0&cr=FF5A68&
            tap CloseGiftCreateBtn
            wait 1
            expect shown SocialPanel
            expect hidden NewGiftFeatureBadge
            tap GiftButton
            wait 1
            expect hidden BoxMint/Chosen
            tap CloseGiftCreateBtn
            wait 1)");
        link = sender.GetDevice().record.shares.at(0).text;
        sent = StoredSlime();
        sender.Finish();
    }

    // The link launches the friend's game, for the first time ever.
    Player receiver({.seed = 2});
    receiver.Run("open-link " + link + "\nwait 2\nexpect hidden SlimeSelectPanel");
    // Counted after the launch but before the gift is opened, so that the difference is the
    // reward. The tolerance of 200 is smaller than the reward of 500, so neither a missing payment
    // nor a double one can pass as near.
    const int coins = Coins();
    receiver.Run("tap OpenGiftButton\nwait 4\nexpect event GiftRecieve\ntap CloseGiftButton\nwait 1");
    EXPECT_EQ(Slimer::Instance().displayLabel, LABEL);
    EXPECT_FALSE(Slimer::Instance().uiElement.isLocal);
    EXPECT_EQ(StoredSlime(), sent);
    EXPECT_NEAR(Coins(), coins + 500, PLAY_COINS);

    // While the slime is still stored, the same link brings a notification and another event, but
    // no second file and no more coins.
    receiver.Run("open-link " + link + R"(
        wait 1
        tap OpenGiftButton
        wait 1
        expect text NotificationPanel Opening Gift
        expect event GiftRecieveAgain
        expect hidden GiftRecievePanel
        wait 3
        expect files Slimes 1)");
    EXPECT_NEAR(Coins(), coins + 500, PLAY_COINS);

    // Deleted, it can be opened again, but it pays only once.
    DeleteDialog::Instance().OnDeleteSlimeClick(Slimer::Instance().uiElement);
    // OnDeleteOk takes no argument: the click before it has to say which slime is meant.
    DeleteDialog::Instance().OnDeleteOk();
    receiver.Run("wait 2\nexpect files Slimes 0");
    receiver.Run("open-link " + link + R"(
        wait 1
        tap OpenGiftButton
        until shown OpenBoxPanel
        wait 3
        tap CloseGiftButton
        wait 1
        expect files Slimes 1)");
    EXPECT_NEAR(Coins(), coins + 500, PLAY_COINS);
    receiver.Finish();
}

// The link's fallback change of slime may still run when the game opens the selection, half a second in.
TEST(GiftAtLaunch, ABadLinkLeavesAWholeScreen) {
    for (int frame = 9; frame <= 16; ++frame) {
        SCOPED_TRACE(frame);
        Player player;
        player.Run(fmt::format("frames {}\nopen-link https://example.com/gift\nwait 2", frame));
        // Which of the two comes last depends on the frame, so both endings are accepted as long
        // as the screen isn't empty: the selection with the info panel, or the slime itself.
        if (SceneObject("SlimeSelectPanel").IsShown()) {
            EXPECT_TRUE(InfoPanel::Instance().GetObject().IsShown());
        } else {
            EXPECT_TRUE(Slimer::Instance().Look().GetRenderer().IsEnabled());
        }
        player.Finish();
    }
}

// Puts a slime of the player's own in play before each test and keeps its entry in own, so that a
// test can tell whether that slime is still the current one after a gift went wrong.
class GiftTest : public GameFixture {
protected:
    GiftTest() { MakeSlime(player); }

    // Builds a link to a copy of clear_purple. The new UUID makes the result of each call a gift
    // that hasn't been opened before. The change runs after the UUID is set, so it can also blank
    // or spoil it.
    static std::string LinkTo(const std::function<void(SlimeData&)>& change = [](SlimeData&) {}) {
        SlimeData slime = SlimeStorage::GetSlimeData("clear_purple");
        slime.slimeUUID = SlimeStorage::CreateSlimeUUID();
        change(slime);
        const std::string payload = SlimeStorage::EncodePayload(SlimeStorage::EncodeSlimeFile(slime));
        return WriteGiftLink("https://example.com/gift", {.label = "Goo", .payload = payload});
    }

    void Open(const std::string& link) { player.Run("open-link " + link + "\nwait 1\ntap OpenGiftButton"); }

    void ExpectOwnSlimeInPlay() {
        player.Run("expect hidden GiftRecievePanel\nexpect hidden BusyPanel\nexpect shown MainMenu");
        EXPECT_EQ(Slimer::Instance().slimeName, own.name);
        EXPECT_EQ(Slimer::Instance().slimeUUID, own.uuid);
        EXPECT_EQ(Slimer::Instance().displayLabel, LABEL);
    }

    void SetUp() override { own = Slimer::Instance().uiElement; }

    SlimeUIElement own;
};

TEST_F(GiftTest, ABadLinkStoresNothingAndLeavesNothingStuck) {
    const std::string good = LinkTo();
    const std::string refused = "expect text NotificationPanel Unable to open gift";
    const std::string outdated = "expect shown UpdatePanel";
    // Faults in the link's own fields are refused before anything is offered. A missing or damaged
    // payload comes to light only after OpenGiftButton is tapped, hence isOffered. The nine
    // megabytes of zeros shrink to a link short enough to be offered, and are refused on opening.
    // Appended fields work because the last of equal keys wins.
    const struct {
        std::string link;
        bool isOffered;
        std::string outcome;
    } cases[] = {
        {"https://example.com/gift", false, refused},
        {good.substr(0, good.find("&cr=")), false, refused},
        {good + "&l=" + std::string(100000, 'x'), false, refused},
        {good + "&l=%C3%28", false, refused},
        {good + "&v=99999999999", false, refused},
        {good + "&v=3.0.0", false, outdated},
        {good.substr(0, good.find("&d=")), true, refused},
        {good.substr(0, good.size() - 40), true, refused},
        {good + "&d=" + SlimeStorage::EncodePayload(Bytes(9 << 20)), true, refused},
        {LinkTo([](SlimeData& slime) { slime.slimeUUID = ""; }), true, refused},
        {LinkTo([](SlimeData& slime) { slime.slimeUUID = "../../x"; }), true, refused},
        {LinkTo([](SlimeData& slime) { slime.audioMove->clipName = "from-the-future"; }), true, outdated},
    };
    const int coins = Coins();
    for (const auto& bad : cases) {
        SCOPED_TRACE(&bad - cases);
        bad.isOffered ? Open(bad.link) : player.Run("open-link " + bad.link);
        // The single slime and the single icon are the player's own. Six more seconds pass before
        // the next check, by which time the gift and busy panels must be gone.
        player.Run("wait 1\n" + bad.outcome + "\nexpect files Slimes 1\nexpect files Icons 1\nwait 6");
        ExpectOwnSlimeInPlay();
    }
    EXPECT_NEAR(Coins(), coins, PLAY_COINS);
}

TEST_F(GiftTest, AGiftThatCannotBeSavedPaysNothing) {
    const int coins = Coins();
    std::filesystem::remove_all(SlimeStorage::GetPersistentIconPath());
    // A plain file now stands where the icon folder belongs, so the icon can't be written and
    // saving fails. The folder has to be removed first to make room for it.
    Device().files->Write(Device().files->PersistentFolder() + "Icons", AsBytes("in the folder's way"));
    Open(LinkTo());
    player.Run(R"(wait 3
        expect log Unable to save slime
        expect event GiftRecieveError
        expect no-event GiftRecieve
        expect files Slimes 1)");
    ExpectOwnSlimeInPlay();
    EXPECT_NEAR(Coins(), coins, PLAY_COINS);
}

TEST_F(GiftTest, TheRewardSurvivesLeavingBeforeTheLidIsOff) {
    for (const std::string exit : {"back\nwait 3", "restart\nwait 1"}) {
        // Read anew for each way out, since each round opens a different gift and must add 500 of
        // its own. The match is exact here, with no allowance for coins from play.
        const int coins = Coins();
        Open(LinkTo());
        player.Run("until shown OpenBoxPanel\n" + exit + "\nexpect hidden GiftRecievePanel");
        EXPECT_EQ(Coins(), coins + 500) << exit;
    }
}

TEST_F(GiftTest, AnOfferEndsTheActivityThatItCovers) {
    // Cancelling the offer doesn't bring the wrapping back: its panel stays closed and the
    // player's own slime is in play.
    player.Run("tap GiftButton\nwait 1\nopen-link " + LinkTo() + "\nwait 1\ntap CancelGiftButton\nwait 1");
    player.Run("expect hidden GiftCreatePanel");
    ExpectOwnSlimeInPlay();

    player.Run("tap GiftButton\nwait 1");
    Open(LinkTo());
    // Once the gift is accepted, the received slime is the current one, and the gift button is
    // shown disabled for it.
    player.Run("wait 2\nexpect hidden GiftCreatePanel\ntap CloseGiftButton\nwait 1\nexpect shown GiftButtonDisabled");
    EXPECT_EQ(Slimer::Instance().displayLabel, "Goo");
}

/// Answers a share only when the test says so.
class HeldShareSheet : public ShareSheet {
public:
    // Keeps the callbacks in the order of the requests, so that a test can answer them by index,
    // late or out of order.
    void Share(const ShareRequest& /*request*/, std::function<void(const ShareResult&)> done) override {
        waiting.push_back(std::move(done));
    }

    void Answer(std::size_t request) const { waiting.at(request)({ShareResult::Outcome::Shared, "messages"}); }

private:
    std::vector<std::function<void(const ShareResult&)>> waiting;
};

// The same slime in the same colours makes the same link, so only the request tells the two shares apart.
TEST_F(GiftTest, TheAnswerToAClosedWrappingIsNotTakenForTheNext) {
    // Device takes over the sheet, but the reference stays valid because only the pointer changes
    // hands.
    auto held = std::make_unique<HeldShareSheet>();
    const HeldShareSheet& sheet = *held;
    std::unique_ptr<ShareSheet> scripted = std::exchange(Device().share, std::move(held));
    const std::string wrap =
        "tap GiftButton\nwait 1" + std::string(WRAP_MINT_AND_RED) + "expect shown GiftCreateBusyPanel\n";
    // Closing the busy panel leaves request 0 unanswered; wrapping again then makes request 1.
    player.Run(wrap + "until shown BusyCloseBtn\ntap BusyCloseBtn\nwait 1\nexpect hidden GiftCreatePanel");
    player.Run(wrap);

    // The late answer to the closed wrapping must be dropped and leave the second one waiting.
    // Only the answer to request 1 may bring up the share panel.
    sheet.Answer(0);
    player.Run(R"(frames 2
        expect log Aborting GetShortLinkAsync since creator is no longer active
        expect shown GiftCreateBusyPanel
        expect hidden GiftSharePanel
        expect no-event GiftCreateReady)");
    sheet.Answer(1);
    player.Run(
        "frames 2\nexpect hidden GiftCreateBusyPanel\nexpect shown GiftSharePanel\nexpect event GiftCreateReady");
    // Destroys the held sheet, so neither it nor the reference may be used after this.
    Device().share = std::move(scripted);
}

TEST_F(GiftTest, AllWrappedUpWaitsForTheLidToComeDown) {
    player.Run("tap GiftButton\nwait 1\ntap BoxMint\ntap BoxColorNextButton\nwait 1\ntap RibbonRed");
    player.Run("tap RibbonColorNextButton\nexpect event GiftCreateReady");
    const Object& lid = SceneObject("BoxLid");
    int frames = 0;
    // Looks at each single frame, so both mistakes show: a lid that is down while the panel is
    // still missing, and a panel that appears while the lid is in the air. The limit of 60 frames
    // keeps a panel that never comes from hanging the test.
    for (; frames < 60 && !SceneObject("GiftSharePanel").IsShown(); ++frames) {
        EXPECT_NE(lid.pose, Pose{}) << "the lid is down, but nothing says so after " << frames << " frames";
        player.Run("frames 1");
    }
    EXPECT_EQ(lid.pose, Pose{}) << "all wrapped up with the lid in the air after " << frames << " frames";
}

TEST_F(GiftTest, WrappingNeedsANetwork) {
    player.Run(R"(answer network off
        tap GiftButton
        expect hidden GiftCreatePanel
        expect text NotificationPanel No internet connection)");
}

TEST_F(GiftTest, TheTipKeepsItsSchedule) {
    // Moves the clock on and then changes slime, which gives the tip its chance to appear. The
    // skips add up: 119 minutes are too few, and at 120 clear_purple doesn't bring the tip but the
    // player's own slime does. After Later it takes another 719 + 1 = 720 minutes, and once the
    // player has gone on to make a gift, even 10000 bring nothing.
    const auto showsAfter = [this](int minutes, const std::string& slime) {
        player.Run(fmt::format("skip {}", minutes * 60));
        SlimeSwitcher::Instance().OnChangeSlime(slime, "test");
        player.Run("wait 1");
        return GiftTipPanel::Instance().GetObject().IsShown();
    };
    EXPECT_FALSE(showsAfter(119, own.name));
    EXPECT_FALSE(showsAfter(1, "clear_purple"));
    EXPECT_TRUE(showsAfter(0, own.name));
    player.Run("tap GiftTipLaterButton\nexpect event GiftTip");
    EXPECT_FALSE(showsAfter(719, own.name));
    EXPECT_TRUE(showsAfter(1, own.name));
    player.Run("tap GiftTipGiftButton\nexpect shown GiftCreatePanel");
    EXPECT_FALSE(showsAfter(10000, own.name));
}

TEST_F(GiftTest, ASharedPictureCountsByWhereItWent) {
    using enum ShareResult::Outcome;
    // The counts are running totals. A share that didn't happen adds nothing, saving to the camera
    // roll adds to ShareCount alone, and a chat adds to both, giving 2 and 1 at the end. Only the
    // last also sends ShareCanisterEx, so the loop can expect its absence before each share.
    const struct {
        ShareResult result;
        int count, exCount;
    } cases[] = {{{NotShared}, 0, 0}, {{Shared, "x.SaveToCameraRoll"}, 1, 0}, {{Shared, "chat", "Sent!"}, 2, 1}};

    player.Run("tap ShareButton\nwait 1\nexpect event ShareCanisterInit");
    for (const auto& expected : cases) {
        player.Run("expect no-event ShareCanisterEx");
        player.GetDevice().answers.shareResult = expected.result;
        player.Run("tap ShareSendButton\nframes 2\nexpect shared Wow! I Made this slime");
        EXPECT_EQ(Settings().GetInt("ShareCount"), expected.count);
        EXPECT_EQ(Settings().GetInt("ShareExCount"), expected.exCount);
    }
    player.Run("expect event ShareCanisterEx\nexpect text NotificationPanel Sent!");

    const Pixels picture = DecodeImage(Device().files->Read(player.GetDevice().record.shares.back().file));
    EXPECT_EQ(glm::ivec2(picture.width, picture.height), glm::ivec2(640));
    // A centre that differs from the corner shows that the picture isn't one flat colour.
    EXPECT_NE(picture.At(320, 320), picture.At(0, 0));
}

}  // namespace
}  // namespace quelmora
