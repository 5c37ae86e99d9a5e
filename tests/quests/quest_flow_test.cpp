/*
 * Plays quests from end to end through the real screens, using short scripts that tap, stir and
 * wait, and checks what the player sees, which files are saved and which analytics events are
 * sent. The fixture opens a level as the gallery does, and PlayLevel then gives the answers of a
 * level, right or deliberately wrong. The game's state lives in singletons such as QuestManager,
 * Slimer and QuestEnergy, which tests also set directly to reach a situation quickly. Waits in the
 * scripts are part of the logic, since panels and effects need their time before the next step
 * counts.
 */
#include "collection/gallery/slime_gallery.h"
#include "core/economy/quest_energy.h"
#include "core/storage/slime_storage.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "play/screen.h"
#include "quests/levels/quest_data.h"
#include "quests/quest_manager.h"
#include "quests/steps/answer_steps.h"
#include "quests/steps/target_slime.h"
#include "shell/screens/slime_switcher.h"
#include "shell/sound/music_manager.h"
#include "slime/slimer.h"
#include "support/game_fixture.h"
#include "support/quest_player.h"

namespace quelmora {
namespace {

class QuestTest : public GameFixture {
protected:
    QuestTest() {
        player.Run("set-int OnBoardComplete 1\nwait 1.5");
        Quest().Steps().stirDurationFactor = 0.1f;
    }

    static QuestManager& Quest() { return QuestManager::Instance(); }
    static ChallengeData& Level(int index) { return QuestData::Instance().levels.at(static_cast<std::size_t>(index)); }

    // Stores the level number before opening the quest, because the gallery entry point takes no
    // level itself. The closing wait belongs here since callers tap straight afterwards.
    void Start(int index) {
        player.Run(fmt::format("set-int QuestCurrentLevel {}", index));
        Quest().OnPlayFromGallery();
        player.Run("wait 0.6");
    }

    // Passing the same level as task and as answers gives a right result. It stops at the summary
    // with ContinueButton shown but not tapped, so the caller decides how to go on.
    void Win(int index) {
        Start(index);
        PlayLevel(player, Level(index), Level(index));
        player.Run("until shown ContinueButton\nwait 0.5");
    }

    // Later matches overwrite earlier ones, so the newest event is returned; if none was sent, the
    // data is empty.
    EventData LastSentData(std::string_view event) {
        EventData data;
        for (const SentEvent& sent : player.GetDevice().record.events) {
            if (sent.name == event) data = sent.data;
        }
        return data;
    }

    // Works for text values; std::get throws on another type. An event that was never sent and a
    // key that is absent both give "".
    std::string LastSent(std::string_view event, std::string_view key) {
        for (const auto& [name, value] : LastSentData(event)) {
            if (name == key) return std::get<std::string>(value);
        }
        return "";
    }

    /// On the colour sets of a level's large flowers.
    void OpenFlowerColors() {
        constexpr int FLOWER_POWER = 8;
        Start(FLOWER_POWER);
        player.Run(
            "tap QuestPlayButton\nuntil shown QuestChildrenPanel\nwait 0.5\ntap QuestDecoButton-Flowers\nwait 0.6");
    }

    /// Returns the gift's name.
    static std::string ReceiveGiftOf(const ChallengeData& level) {
        // The identifier must be set before saving, so that the gallery finds the gift under the
        // level's own identifier.
        Slimer::Instance().slimeUUID = level.uuid;
        Slimer::Instance().InitSlimeAndSave(false, false, true);
        return Slimer::Instance().slimeName;
    }
};

TEST_F(QuestTest, EveryLevelCanBeWonAndTheLastCompletesTheQuest) {
    Start(0);
    // The last index itself is not played: of 31 levels, 0 to 29 are won, which gives the 30 slime
    // files expected below. Start is called once, as ContinueButton leads on to the next level.
    for (int index = 0; index < QuestData::Instance().LastIndex(); ++index) {
        PlayLevel(player, Level(index), Level(index));
        // Stops at the first wrong result; otherwise the script would wait for a button that
        // belongs to a right one.
        ASSERT_EQ(LastSent("QuestLevelDone", "result"), "right") << Level(index).levelName;
        player.Run("until shown ContinueButton\nwait 0.5\ntap ContinueButton");
    }
    player.Run(R"(wait 1
        expect shown QuestCompletePanel
        expect event QuestComplete
        expect setting QuestCurrentLevel 30
        expect files Slimes 30
        tap QuestCompleteButton
        expect hidden QuestPanel)");
    // The stored index 30 would read as level 31 when counted from one, but the displayed number
    // stays at 30.
    EXPECT_EQ(QuestManager::GetCurrentDisplayLevel(), 30);
}

TEST_F(QuestTest, TheSavedSlimeIsTheTargetInFeelAndRecipe) {
    constexpr int INDEX = 9;
    PreviewAnswer(Level(INDEX));
    // A copy, taken before Win changes the same Slimer.
    const SlimeParameters targetFeel = Slimer::Instance().Parameters();
    Win(INDEX);

    const SlimeUIElement entry = SlimeGallery::Instance().GetSlimeUIFromUuid(Level(INDEX).uuid);
    // The number in the name counts from one and is padded to five digits: index 9 gives 00010.
    EXPECT_TRUE(entry.name.starts_with("__user_00010_")) << entry.name;
    Slimer::Instance().ChangeSlime(entry);
    EXPECT_EQ(Slimer::Instance().Parameters(), targetFeel);
    EXPECT_TRUE(CreateData::Instance().IsValid(Slimer::Instance().recipeData.value()));
    EXPECT_EQ(Slimer::Instance().recipeData->decos, std::vector{Level(INDEX).decoAnswer});
}

TEST_F(QuestTest, EachSourceStartsALevel) {
    // Runs the script that starts a level, waits for its preview and compares the source that was
    // reported. The calls build on each other: the wrong answer brings up RetryButton and the
    // right one ContinueButton.
    const auto expectStart = [this](const char* script, const char* source) {
        player.Run(script);
        player.Run("wait 1\nexpect shown QuestPlayButton");
        EXPECT_EQ(LastSent("QuestStartLevel", "startFrom"), source);
    };
    expectStart("scroll-to ListQuestButton\ntap ListQuestButton", "Gallery");
    SceneObject("GetCoinsPanel").SetActive(true);
    expectStart("wait 0.5\ntap GetCoinsQuestButton\nwait 0.5\nexpect hidden GetCoinsPanel", "GetCoins");
    // One answer is given and it is a wrong one, which is what leads to RetryButton.
    PlayLevel(player, Level(0), {.protoAnswer = "__proto_sticky"});
    expectStart("until shown RetryButton\nwait 0.5\ntap RetryButton", "Retry");
    PlayLevel(player, Level(0), Level(0));
    expectStart("until shown ContinueButton\nwait 0.5\ntap ContinueButton", "Success");
    expectStart("back\ntap-notification 400001\nexpect log unknown id\nwait 4", "Notification");
}

TEST_F(QuestTest, LeavingInAnyStateLeavesNothingRunning) {
    // Pairs a state with the step that leads to it from the state before, so the order of the rows
    // matters.
    const std::pair<const char*, const char*> route[] = {
        {"Preview", "wait 0.1"},
        {"ProtoSelect", "tap QuestPlayButton\nuntil hidden QuestTipSnapshot"},
        {"ProtoStir", "tap QuestProtoButton-Clear\nwait 0.3"},
        {"ColorSelect", "stir-until shown QuestColorPanel\nwait 0.5"},
        {"ColorStir", "tap QuestProtoColorButton-Yellow\nwait 0.3"},
        {"ChildrenSelect", "stir-until shown QuestChildrenPanel\nwait 0.5\ntap QuestDecoButton-Stars\nwait 0.5"},
        {"ChildrenStir", "tap ChildColorDoneButton\nstir 0.3"},
        {"Summary", "stir-until shown QuestSummaryPanel"},
    };
    for (const char* exit : {"back", "tap QuestCancelButton\nwait 0.5\ntap QuestCancelYesButton"}) {
        // Declared inside the loop over the exits, so the route starts empty again for the second
        // way out.
        std::string steps;
        for (const auto& [state, step] : route) {
            SCOPED_TRACE(state);
            Start(1);
            // The steps add up: for ProtoStir, the third row, a freshly started level runs the
            // first three steps. Each state is thus reached from the beginning and then left.
            player.Run(steps += std::string(step) + "\n");
            player.Run(exit);
            player.Run(R"(wait 3
                expect hidden QuestPanel
                expect hidden Bowl
                expect hidden FingerPointer)");
            // Also proves that the route really arrived in the intended state before leaving.
            EXPECT_EQ(LastSent("QuestCancel", "state"), state);
            EXPECT_EQ(Quest().CurrentLevelIndex(), QuestEnergy::NO_LEVEL);
            // From here on, traces of the level are looked for: a moved slime, a second material
            // for the blend, and music still playing.
            EXPECT_EQ(Slimer::Instance().GetObject().localPosition, Vec3(0));
            EXPECT_EQ(Slimer::Instance().Look().Materials().size(), 1U);
            EXPECT_EQ(MusicManager::Instance().TrackId(), "");
        }
    }
}

TEST_F(QuestTest, TheBackKeyAlsoLeavesTheStatesAroundALevel) {
    for (const QuestState state : {QuestState::NoEnergy, QuestState::Reward, QuestState::Complete}) {
        player.Run("remote EnergyActive 1");
        Start(0);
        // The energy is emptied before the state is set, because the panel of NoEnergy closes once
        // there is energy again.
        QuestEnergy::Instance().AddEnergy(-QuestEnergy::MAX_ENERGY);
        Quest().SetState(state);
        player.Run("back\nwait 2\nexpect hidden QuestPanel");
        EXPECT_EQ(LastSent("QuestCancel", "state"), ToString(state));
    }
    // The analytics service warns of more than ten, and this event carries eleven of its own.
    std::vector<std::string> keys;
    // Collected in the order sent, so the comparison covers order as well as names. The last two,
    // EventTotal and Days, are added to the event's own eleven, which makes the 13 in the warning.
    for (const auto& [key, value] : LastSentData("QuestCancel")) keys.push_back(key);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"levelIndex", "levelName", "state", "proto", "protoColor", "deco", "decoColor",
                                        "deco2", "decoColor2", "time", "previewPlayed", "EventTotal", "Days"}));
    player.Run("expect log Event with too many parameters: QuestCancel (13)");
}

TEST_F(QuestTest, ALevelLeftDuringTheFlashOrByAChangeOfSlimeStartsCleanly) {
    Start(2);
    // Leaves 0.3 s after the tap, while the flash is still running; the second Start must not
    // inherit anything from it.
    player.Run("tap QuestPlayButton\nwait 0.3\nback");
    Start(2);
    player.Run(
        "wait 2\ntap QuestCancelButton\nwait 0.5\ntap QuestCancelNoButton\nwait 0.6\ntap QuestPlayButton\nwait 0.7");
    // Makes sure that the slime is changed in the middle of a stir, with the declined cancel
    // question behind it.
    ASSERT_EQ(Quest().GetState(), QuestState::ProtoStir);

    SlimeSwitcher::Instance().ChangeToSavedSlime();
    player.Run("wait 3\nexpect hidden QuestPanel\nexpect hidden FunAreaPanel");
    EXPECT_EQ(Slimer::Instance().slimeName, DEFAULT_SLIME_NAME);
    EXPECT_EQ(Slimer::Instance().GetObject().localPosition, Vec3(0));
}

TEST_F(QuestTest, AGiftOfTheLevelGoesOnlyOnceTheResultIsSaved) {
    const std::string gift = ReceiveGiftOf(Level(0));
    // Makes saving fail for the win that follows. The gift must survive that, so the gallery still
    // shows its name and there is still one slime file.
    player.GetDevice().answers.fileFault = FileFault{};
    Win(0);
    player.Run("expect log Unable\nexpect files Slimes 1");
    EXPECT_EQ(SlimeGallery::Instance().GetSlimeUIFromUuid(Level(0).uuid).name, gift);

    // This win is saved, and its result takes the gift's place under the same identifier.
    Win(0);
    const SlimeUIElement result = SlimeGallery::Instance().GetSlimeUIFromUuid(Level(0).uuid);
    EXPECT_TRUE(result.isLocal);
    // A further win of the same level changes nothing: the entry stays equal, and there is still
    // one slime and one icon.
    Win(0);
    EXPECT_EQ(SlimeGallery::Instance().GetSlimeUIFromUuid(Level(0).uuid), result);
    player.Run("expect files Slimes 1\nexpect files Icons 1");
}

TEST_F(QuestTest, OutsideCapsuleModeAFirstWinUnlocksItsReward) {
    constexpr int INDEX = 5;
    Economics::Instance().economicsMode = Economics::Mode::Legacy;
    // A reference to the live element, so the second check of the lock sees what the win changed.
    const CreateElement& reward = *QuestData::RewardOf(Level(INDEX));
    ASSERT_TRUE(reward.IsLockedByQuest());
    Win(INDEX);
    EXPECT_FALSE(reward.IsLockedByQuest());
    // Index 5 was won, so the next level is index 6, shown as "Level 7" because the display counts
    // from one.
    player.Run(R"(tap ContinueButton
        wait 6
        expect text RewardButtonIcon Watery
        tap RewardContinueButton
        expect text LevelPreviewNumber Level 7)");

    // The reward is unlocked by now, so winning again must skip the reward panel.
    Win(INDEX);
    player.Run("tap ContinueButton\nexpect hidden QuestRewardPanel");
}

TEST_F(QuestTest, TheTutorialsTipIgnoresASlipAndThenPointsAtTheColor) {
    Start(1);
    // The tap 0.2 s after the tip opens is the slip: the panel must still be there at 1.5 s and be
    // gone by 2.3 s. The arrow at the tip button goes away once the tip has been used.
    player.Run(R"(tap QuestPlayButton
        until hidden QuestTipSnapshot
        tap QuestProtoButton-Clear
        stir-until shown QuestColorPanel
        expect shown QuestTipButtonPanel/ArrowAnchor
        expect hidden QuestOnboardPanelOverlay
        tap QuestTipButton
        wait 0.2
        tap QuestTipPanel
        wait 1.3
        expect shown QuestTipPanel
        wait 0.8
        expect hidden QuestTipPanel
        expect hidden QuestTipButtonPanel/ArrowAnchor
        expect text Clones/AnswerClone Blue)");
}

TEST_F(QuestTest, TheColorPanelDrawsLargePiecesInsideItsPreview) {
    OpenFlowerColors();
    const Rect card = ScreenRect(Shown("QuestChildrenColorPanel/Preview"));
    for (int i = 0; i < 3; ++i) {
        Object& picture = Shown(fmt::format("QuestChildrenColorPanel/Preview/D{}", i));
        EXPECT_EQ(picture.ChildCount(), 1u) << "D" << i;
        const Rect rect = ScreenRect(picture);
        // The rectangles are upright, so two opposite corners inside the card mean the whole piece
        // is inside.
        EXPECT_TRUE(card.Contains(rect.min) && card.Contains(rect.max)) << "D" << i;
    }
}

TEST_F(QuestTest, ASecondColorPickTakesTheRunningFadeAlongToIt) {
    OpenFlowerColors();
    // The second tap comes 0.3 s after the first, while the pieces are still fading to Berries.
    player.Run(R"(tap QuestDecoColorButton-Berries
        wait 0.3
        tap QuestDecoColorButton-Treasure)");
    const std::vector<Color>& treasure = CreateData::Instance().allDecoColors.At("Treasure").colors;
    const auto shown = [](int i) {
        return SceneObject("QuestChildrenColorPanel")
            .DeepChild("Preview")
            .DeepChild(fmt::format("D{}", i))
            .Get<Image>()
            .color;
    };
    const auto distance = [](Color a, Color b) {
        return std::array{std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)};
    };
    std::array<Color, 3> last{shown(0), shown(1), shown(2)};
    // In each frame no colour channel may move away from Treasure. With a target of 0.8 and a last
    // value of 0.5, 0.6 passes (0.2 against 0.3) and 0.4 fails (0.4 against 0.3). A fade that
    // still ran towards Berries, or jumped back to its start, would show up here.
    for (int frame = 0; frame < 20; ++frame) {
        player.Run("frames 1");
        for (int i = 0; i < 3; ++i) {
            const auto before = distance(last[i], treasure[i]);
            const auto now = distance(shown(i), treasure[i]);
            for (std::size_t c = 0; c < now.size(); ++c) EXPECT_LE(now[c], before[c] + 1e-6f) << frame << " D" << i;
            last[i] = shown(i);
        }
    }
    // The fade must have arrived within the 20 frames, on exactly the target colours and not just
    // near them.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(shown(i), treasure[i]) << "D" << i;
}

TEST_F(QuestTest, TheCoinsOfAWinStartClearOfTheMarksAndTheJarLabels) {
    Start(0);
    PlayLevel(player, Level(0), Level(0));
    player.Run("until shown ContinueButton");
    std::vector<Rect> revealed{ScreenRect(Shown("QuestSummaryPanel/MarksWell"))};
    for (const char* jar : {"LevelSlime", "UserSlime"})
        revealed.push_back(ScreenRect(Shown(fmt::format("QuestSummaryPanel/{}/LabelBackground", jar))));
    const auto expectClear = [&](const Object& flying, int ms) {
        const Rect rect = ScreenRect(flying);
        for (const Rect& shown : revealed) {
            // Two rectangles overlap when they do so on both axes. The comparisons are strict, so
            // edges that just touch don't count: 0 to 10 and 10 to 20 are clear of each other.
            const bool meets = rect.min.x < shown.max.x && shown.min.x < rect.max.x && rect.min.y < shown.max.y &&
                               shown.min.y < rect.max.y;
            EXPECT_FALSE(meets) << PathOf(flying) << " at " << ms << " ms";
        }
    };
    // The coins hover where they start for 0.4 s; the sum rises and fades for 1.9 s.
    for (int ms = 0; ms <= 1900; ms += 50) {
        // Once they leave their starting place the coins may cross the marks and labels, so they
        // are checked for the hovering time alone, unlike the sum.
        if (ms < 400) {
            for (Object* coin : Shown("CoinCollector").FindDeepChildren("FlyingCoin")) {
                if (coin->IsShown()) expectClear(*coin, ms);
            }
        }
        expectClear(Shown("CoinsSumText"), ms);
        // Waits after checking, so that ms matches the time passed since the button appeared; the
        // first check is at 0.
        player.Run("wait 0.05");
    }
}

TEST_F(QuestTest, TheMusicSwitchIsRemembered) {
    Start(0);
    EXPECT_EQ(MusicManager::Instance().TrackId(), "quest-game");
    // The music is switched off inside the level, which is then left; the choice has to outlast
    // that visit.
    player.Run(
        "tap QuestPlayButton\nuntil hidden QuestTipSnapshot\ntap MusicOnButton\nexpect shown MusicOffButton\nback");
    Start(0);
    EXPECT_EQ(MusicManager::Instance().TrackId(), "");
}

TEST_F(QuestTest, EnergyIsPricedNotSpentAndItsPanelClosesWhenItIsBack) {
    player.Run("remote EnergyActive 1\nframes 2");
    Start(10);
    player.Run("expect text EnergyCostText 20");
    // The price of 20 is displayed, but starting the level has taken nothing off.
    EXPECT_TRUE(QuestEnergy::Instance().EnergyFull());

    QuestEnergy::Instance().AddEnergy(-QuestEnergy::MAX_ENERGY);
    // Turned on by hand, so that its being hidden afterwards is the work of the energy panel.
    SceneObject("AwardButton").SetActive(true);
    player.Run("frames 2\ntap LowEnergyButton\nexpect shown QuestNoEnergyPanel\nexpect hidden AwardButton");
    // A failed ad closes the panel with a notice and returns to the preview, from which the panel
    // can be opened again.
    Quest().OnEnergyAdError();
    player.Run("expect text NotificationPanel Ad is unavailable\nexpect hidden QuestNoEnergyPanel");
    EXPECT_EQ(Quest().GetState(), QuestState::Preview);

    player.Run("tap LowEnergyButton");
    Quest().OnEnergyAdWatched();
    player.Run("expect hidden QuestNoEnergyPanel\nexpect shown QuestPlayButton");
    // The energy was emptied before, so 20 is what the ad brought, the same as the price shown for
    // this level.
    EXPECT_EQ(QuestEnergy::Instance().Energy(), 20);

    QuestEnergy::Instance().AddEnergy(-QuestEnergy::MAX_ENERGY);
    // No ad is reported this time: the panel has to close by itself within 1.5 s and lead back to
    // the preview.
    player.Run("frames 2\ntap LowEnergyButton\nwait 1.5\nexpect hidden QuestNoEnergyPanel");
    EXPECT_EQ(Quest().GetState(), QuestState::Preview);
}

}  // namespace
}  // namespace quelmora
