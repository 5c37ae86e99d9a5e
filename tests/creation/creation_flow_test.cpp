/*
 * Plays the creation of a slime from the choice of a base to the saved file, and the ways to leave
 * it early. The player's scripts do the tapping and waiting, while the tests read the state from
 * the creator, the slimer and the directory of saved slimes. These are shared instances that
 * outlive a round, so a loop in a test begins where its last round ended. Where a test changes
 * prices, switches or file faults, it does so before the step that is to notice them.
 */
#include "core/storage/slime_storage.h"
#include "core/util/developer_keys.h"
#include "core/util/interface.h"
#include "creation/access_the_data.h"
#include "creation/creation_fixture.h"
#include "creation/stirs/deco_rules.h"
#include "engine/scene/game_clock.h"
#include "engine/ui/image.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "shell/hints/finger_panel.h"
#include "shell/screens/screens.h"
#include "shell/screens/slime_switcher.h"
#include "slime/slime_directory.h"
#include "widgets/cards/album_card.h"

namespace quelmora {
namespace {

using State = CreateState;

class CreationFlow : public CreationFixture {
protected:
    // Expects the main menu, whichever way the flow was left. It also counts saved slimes and
    // completed creations, so it doesn't suit a test that has finished one.
    void ExpectNothingLeft() {
        player.Run(
            "wait 1\nexpect hidden CreatePanel\nexpect hidden Bowl\nexpect hidden BusyPanel\nexpect shown MainMenu");
        Slimer& slimer = Slimer::Instance();
        EXPECT_FALSE(Creator().IsActive());
        EXPECT_FALSE(slimer.Decorations().IsChildCreationRunning());
        EXPECT_EQ(slimer.GetObject().localPosition, Vec3(0));
        // The slime's moving sound must not be left hanging below the ingredients' sounds.
        EXPECT_EQ(
            slimer.GetObject().DeepChild("IngAudio").FindDeepChild(slimer.Sounds().audioSlimeMove->GetObject().name),
            nullptr);
        EXPECT_NE(FingerPanel::Instance().GetState(), FingerPanel::State::DRAG_STIR);
        EXPECT_EQ(SlimeDirectory::Instance().GetUserSlimeCount(), 0);
        EXPECT_EQ(SlimeCreator::GetCompletedCreationCount(), 0);
    }
};

TEST_F(CreationFlow, LeavingInAnyStateLeavesNothingRunningOrSaved) {
    // Seven states, two screens to come from and two ways out make 28 rounds in one game, so
    // anything a round leaves behind can also upset the next.
    for (const State state : {State::ProtoSelect, State::ProtoStir, State::ColorSelect, State::ColorStir,
                              State::ChildrenSelect, State::ChildrenStir, State::LabelSelect}) {
        for (const AppState from : {AppState::Select, AppState::Play}) {
            for (const char* wayOut : {"tap CreateCloseButton\nwait 0.5\ntap CreateCancelYesButton", "back"}) {
                SCOPED_TRACE(ToString(state) + " from " + ToString(from) + ": " + wayOut);
                from == AppState::Play ? Screens::Instance().InitPlayMode() : Screens::Instance().ShowSlimeSelection();
                Open();
                PlayUntil(state);
                player.Run(wayOut);
                // Leaving by "back" has no fixed wait in its script, so the panel and the advert
                // are waited for here.
                if (wayOut == std::string("back")) player.Run("until hidden CreatePanel\nuntil hidden AdvertCard");
                ExpectNothingLeft();
            }
        }
    }
}

TEST_F(CreationFlow, ASlimeChangeWhileTheGridRisesLeavesThePlayScreenWhole) {
    Open();
    player.Run("tap ExpandSelectionButton");
    // No wait after the tap, so the change comes while the grid is still moving. The slime must
    // then be drawn again and at its own frame rate.
    SlimeSwitcher::Instance().ChangeToSavedSlime();
    ExpectNothingLeft();
    EXPECT_TRUE(Slimer::Instance().Look().GetRenderer().IsEnabled());
    EXPECT_EQ(GameClock::Instance().targetFrameRate, Screens::SLIME_FRAME_RATE);
}

TEST_F(CreationFlow, AMadeSlimeHasItsRecipeLookAndItsBasesFeelAfterARestart) {
    Open();
    Tap("CreateProtoButton-Sticky");
    StirUntil("CreateColorPanel");
    Tap("CreateProtoColorButton-Green");
    StirUntil("CreateChildrenPanel");
    Tap("CreateDecoButton-Flowers");
    // Cancelling the colours takes the flowers back, so the recipe below lists just the hearts and
    // the stars.
    Tap("ChildColorCancelButton");
    for (const char* deco : {"CreateDecoButton-Hearts", "CreateDecoButton-Stars"}) {
        Tap(deco);
        Tap("CreateDecoColorButton-Ocean");
        Tap("ChildColorDoneButton");
        player.Run("stir-until hidden StirSlimePanel\nwait 0.5");
    }
    // Taken before the restart, to be compared with the picture that the loaded slime gets.
    const Pixels texture = Slimer::Instance().Look().MainTexture()->GetPixels();
    player.Run("tap CreateDoneButton\nwait 1\nrestart\nwait 1");

    Slimer& slimer = Slimer::Instance();
    const SlimeRecipeData& recipe = slimer.recipeData.value();
    EXPECT_EQ(recipe.proto, "__proto_sticky");
    EXPECT_EQ(recipe.color, "Green");
    EXPECT_EQ(recipe.decos, (SlimeRecipeData::Names{"__deco_hearts", "__Stars_Decoration"}));
    EXPECT_EQ(recipe.decoColors, (SlimeRecipeData::Names{"Ocean", "Ocean"}));
    EXPECT_EQ(slimer.Decorations().decoData.size(), 2u);
    // Compared inside EXPECT_TRUE, so a failure doesn't print both pictures pixel by pixel.
    EXPECT_TRUE(slimer.Look().MainTexture()->GetPixels() == texture);

    SlimeParameters expected;
    expected.Apply(SlimeStorage::GetSlimeData(recipe.proto));
    // Starts from the base's own parameters and lets each decoration change the speed, in the
    // order of the recipe, since each result feeds the next.
    for (const std::string& deco : *recipe.decos)
        expected.physicsSpeed =
            PhysicsSpeedWithChild(expected.physicsSpeed, SlimeStorage::GetSlimeData(deco).physicsSpeed);
    EXPECT_NEAR(slimer.Parameters().velocityDecay, expected.velocityDecay, 1e-6);
    // This one value is allowed a small difference above. Copying it lets the exact comparison
    // cover all the others.
    expected.velocityDecay = slimer.Parameters().velocityDecay;
    EXPECT_EQ(slimer.Parameters(), expected);
}

TEST_F(CreationFlow, EveryBaseAndEveryDecorationStirsToItsEnd) {
    Catalogue().ZeroAllCosts();
    // Counts on across the bases, so that each one continues with the next decoration instead of
    // starting the list again.
    std::size_t decoCount = 0;
    for (const CreateElementProto& proto : Catalogue().protos) {
        SCOPED_TRACE(proto.name);
        Open();
        Creator().OnChooseElement(proto);
        StirUntil("CreateColorPanel");
        Tap("CreateProtoColorButton-None");
        while (Creator().GetState() == State::ChildrenSelect) {
            // The count goes up before it is used: with n decorations, the choices 1 to n take the
            // places 1 to n - 1 and then 0. Reaching n below therefore means that none was left
            // out.
            Creator().OnChooseElement(Catalogue().decos[++decoCount % Catalogue().decos.size()]);
            // Still in this state, the flow is waiting for the colours; Done accepts them and lets
            // the stir begin.
            if (Creator().GetState() == State::ChildrenSelect) Creator().OnCreateChildColorDone();
            player.Run("frames 2\nstir-until hidden StirSlimePanel");
        }
        player.Run("wait 0.5\ntap CreateDoneButton\nwait 1");
    }
    EXPECT_GE(decoCount, Catalogue().decos.size());
    EXPECT_EQ(SlimeDirectory::Instance().GetUserSlimeCount(), std::ssize(Catalogue().protos));
}

TEST_F(CreationFlow, AStirWaitsForAFingerAndTheHandShowsHow) {
    Open();
    PlayUntil(State::ProtoStir);
    // No finger touches the screen for these 30 seconds, so the stir must not end by itself.
    player.Run("wait 30\nexpect shown FingerTarget\nexpect text ActionPanel1/ActionText white glue");
    EXPECT_EQ(SceneObject("ActionPanel2").localScale, Vec3(0));
}

TEST_F(CreationFlow, ABaseCanBeChosenFromOutsideTheFlowButNotInPlaceOfItsFile) {
    const CreateElementProto& sticky = Catalogue().allProtos.At("__proto_sticky");
    // Starts the flow without Open, straight at the stirring of the base.
    SceneObject("CreatePanel").Get<AccessTheData>().SlimeMethodCalls(sticky);
    player.Run("wait 0.5\nexpect shown CreatePanel\nexpect shown StirSlimePanel/TextProto");
    EXPECT_EQ(Creator().GetState(), State::ProtoStir);
    EXPECT_EQ(Slimer::Instance().slimeName, sticky.name);
    // The name of a base itself is refused, since a slime made under it would take the place of
    // the base's file.
    EXPECT_THROW(SlimeCreator::OnCreateProtoNoOverride(sticky.name), std::invalid_argument);
}

TEST_F(CreationFlow, EveryPreviewOfADecorationAndItsCopyTakeTheChosenColors) {
    Open();
    PlayUntil(State::ChildrenSelect);
    Tap("CreateDecoButton-Hearts");
    Tap("CreateDecoColorButton-Pastels");
    const std::vector<Color>& pastels = Catalogue().allDecoColors.At("Pastels").colors;
    for (int i = 0; i < 3; ++i) {
        // Two hits for each name: the preview and, as its child, the copy. Both must have the
        // colour with the same index.
        const std::vector<Object*> swatches = SceneObject("PreviewDecos").FindDeepChildren(fmt::format("D{}", i));
        ASSERT_EQ(swatches.size(), 2u);
        EXPECT_EQ(swatches[1]->Parent(), swatches[0]);
        for (const Object* swatch : swatches) EXPECT_EQ(swatch->Get<Image>().color, pastels[i]) << swatch->name;
    }
}

// On a strongly tinted slime, so that pieces that took the slime's colour would show it.
TEST_F(CreationFlow, EveryDecorationsOwnColorsArePreviewedAsThePiecesGetThem) {
    Catalogue().ZeroAllCosts();
    Open();
    PlayUntil(State::ChildrenSelect);
    const CreateElementDecoColor& own = Catalogue().allDecoColors.At("Default");
    ASSERT_TRUE(own.defaultColor);
    for (const CreateElementDeco& deco : Catalogue().decos) {
        if (deco.IsNone()) continue;
        SCOPED_TRACE(deco.name);
        Creator().OnChooseElement(deco);
        player.Run("wait 1\nexpect shown CreateChildrenColorPanel");
        // Colours the pieces directly, so that the materials read next hold what the slime really
        // gets.
        ColorCurrentDeco(deco, own);
        const auto& materials = Slimer::Instance().Decorations().CurDeco()->childMaterials;
        // The preview has the swatches D0 to D2, and a decoration may have fewer materials than
        // that.
        for (std::size_t i = 0; i < std::min<std::size_t>(materials.size(), 3); ++i) {
            const Image& swatch = SceneObject("PreviewDecos").DeepChild<Image>(fmt::format("D{}", i));
            // The swatch is opaque even where the piece isn't, so alpha is left out; the rest is
            // compared in 8-bit steps.
            EXPECT_EQ(ToColor32(swatch.color), ToColor32(materials[i]->GetColor().WithAlpha(1))) << "piece " << i;
            // Tinted as the slime tints the piece, or its greys would darken the colour and its highlights take it.
            EXPECT_EQ(swatch.texture, materials[i]->GetTexture()) << "piece " << i;
            EXPECT_TRUE(swatch.tintsLikeAPiece) << "piece " << i;
        }
        // Takes the decoration back, so the next one is again chosen in the same state.
        Creator().OnCancelChildColor();
    }
}

TEST_F(CreationFlow, ListsThatWereThrownAwayAreBuiltAgainWithTheirPresentPrices) {
    CreateElementProto& watery = Catalogue().allProtos.At("__proto_watery");
    Open();
    // Watery isn't offered while it has a price. The flow is left before the price changes, so the
    // list has to be built anew.
    player.Run("expect hidden CreateProtoButton-Watery\ntap CreateCloseButton\ntap CreateCancelYesButton\nwait 1");
    watery.cost = 0;
    Creator().RefreshData();
    Open();
    const auto free = std::ranges::count(Catalogue().protos, 0, &CreateElement::cost);
    // There is one button for each base that costs nothing.
    EXPECT_EQ(std::ssize(SceneObject("ProtoButtons").Children()), free);
    Tap("CreateProtoButton-Watery");
    EXPECT_EQ(Creator().GetState(), State::ProtoStir);
}

TEST_F(CreationFlow, ACardBoughtInTheGridCanBeChosenAtOnce) {
    Open();
    player.Run("expect hidden CreateProtoButton-Watery\ntap ExpandSelectionButton\nwait 1");
    // Unlocked while the grid is open; the card must react without the grid being opened again.
    AlbumCard::UnlockYesBtnAction("__proto_watery", 500);
    Tap("Card-__proto_watery");
    EXPECT_EQ(Slimer::Instance().slimeName, "__proto_watery");
}

TEST_F(CreationFlow, AWantedElementIsScrolledToWhenItsStepComes) {
    Open();
    // Asked for during the choice of a base, long before the decorations are listed, so the wish
    // has to be kept until then.
    Creator().ScrollTo(&Catalogue().allDecos.At("__flower"));
    PlayUntil(State::ChildrenSelect);
    player.Run("wait 1\nexpect shown CreateDecoButton-Flowers/PurchaseDoneFX\ntap CreateDecoButton-Flowers");
}

TEST_F(CreationFlow, ASaveThatFailsCanBeTriedAgainAndPaysOnce) {
    Open();
    PlayUntil(State::LabelSelect);
    // The fault stays until it is reset, so the first try fails. It must leave the flow open,
    // report the error and send no CreateDone.
    player.GetDevice().answers.fileFault = FileFault{};
    player.Run("tap CreateDoneButton\nwait 3\nexpect log Unable to save\nexpect no-event CreateDone");
    player.GetDevice().answers.fileFault.reset();
    // A failed try that had paid as well would show here as a higher sum.
    player.Run("tap CreateDoneButton\nwait 3\nexpect hidden CreatePanel\nexpect setting Coinss 1200");
    EXPECT_EQ(SlimeDirectory::Instance().GetUserSlimeCount(), 1);
}

TEST_F(CreationFlow, AChosenJarAndATypedLabelAreSaved) {
    // Set before Open, as the choice of a jar is a step of the flow only with this switch.
    DeveloperSwitches::Instance().debugCanisterSelect = true;
    Open();
    PlayUntil(State::CanisterSelect);
    Tap("CanisterButton-Tub");
    // Swaps the panels by hand to bring up the label entry.
    SceneObject("CreateDonePanel").SetActive(false);
    SceneObject("CreateLabelPanel").SetActive(true);
    player.Run("wait 0.5\nexpect shown CreateLabelSkipButton\ntype Goo\nframes 2\ntap CreateLabelOkButton\nwait 1");
    player.Run("tap CreateDoneButton\nwait 1");
    EXPECT_EQ(Slimer::Instance().uiElement.label, "Goo");
    EXPECT_EQ(Slimer::Instance().canisterID, Catalogue().allCanisters.At("Tub").id);
}

TEST_F(CreationFlow, TheGreenscreenEntryExplainsItselfAndCancelsWithoutAPicture) {
    Open();
    Creator().greenscreen.OnCreateGreenscreen();
    // No picture is supplied, so the load button ends the flow like a cancel, with the setting
    // written all the same.
    player.Run("wait 0.5\ntap GreenscreenLoadButton\nexpect setting GreenScreen 1");
    ExpectNothingLeft();
}

// The player's own tab alone stays out for a moment; the way to the selection then brings the others back.
TEST_F(CreationFlow, PuttingTheOtherTabsAwayLeadsBackToTheSelectionAMomentLater) {
    // Opens another tab first, so that there is one to put away and bring back.
    player.Run("tap Toggle-Album\nwait 1");
    Open();
    Creator().DisableOtherAll();
    const auto isOwnTabAlone = [] {
        return GameUtils::FindInCanvas("Tab.User").IsActive() &&
               std::ranges::none_of(std::array{"Tab.Album", "Tab.Quest", "Tab.Premade"},
                                    [](const char* tab) { return GameUtils::FindInCanvas(tab).IsActive(); });
    };
    // Steps frame by frame for at most a second to catch the moment when the player's tab is
    // alone. It is due after 0.2 s; the tolerance allows for whole frames.
    const double start = GameClock::Instance().Now();
    while (!isOwnTabAlone() && GameClock::Instance().Now() - start < 1) player.Run("frames 1");
    EXPECT_NEAR(GameClock::Instance().Now() - start, 0.2, 0.04);
    EXPECT_TRUE(isOwnTabAlone());

    player.Run(R"(until hidden CreatePanel
        until hidden AdvertCard
        wait 0.5
        expect shown Tab.Album/Card-__proto_clear
        expect shown HomeselectionOne
        expect hidden BusyPanel)");
}

}  // namespace
}  // namespace quelmora
