#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <set>

#include "core/catalogue/create_data.h"
#include "core/util/text.h"
#include "creation/stirs/action_banner.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/draw/canvas_system.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"
#include "engine/ui/typeset/font.h"
#include "engine/ui/ui_rect.h"
#include "platform/platform.h"
#include "platform/share_sheet.h"
#include "play/sample_gift.h"
#include "play/screen.h"
#include "quests/levels/quest_data.h"
#include "scene/kit/caption_row.h"
#include "shell/hints/modal_panel.h"
#include "support/game_fixture.h"
#include "widgets/jars/canister_holder.h"

namespace quelmora {
namespace {

bool IsInside(const Rect& inner, const Rect& outer) { return Encloses(Inflated(outer, 0.5f), inner); }

/// The screen's rectangle around the object's four corners, as it is drawn: turned, and posed by its animations.
Rect Bounds(const Object& object) {
    const auto* canvas = object.FindInParents<Canvas>();
    if (!canvas || !object.Find<UiRect>()) return ScreenRect(object);
    const Rect local = object.Get<UiRect>().LocalRect();
    const Mat4 toWorld = object.WorldMatrix();
    std::array<Vec2, 4> corners = Corners(local);
    for (Vec2& corner : corners) corner = canvas->GetCamera().WorldToScreen(TransformPoint(toWorld, Vec3(corner, 0)));
    return BoundsOf(corners);
}

/// Where the words of a text stand on the screen, as it lays them out now.
Rect WordsOnScreen(Text& text) {
    const Rect box = Bounds(text.GetObject());
    const Vec2 scale = box.Size() / text.GetObject().Get<UiRect>().Size();
    const Vec2 half = text.Layout().size * scale / 2.0f;
    return {box.Center() - half, box.Center() + half};
}

/// Its lines as they are laid out now, from the top.
std::vector<std::u32string> LinesOf(Text& text) {
    std::vector<std::u32string> lines;
    std::optional<float> lineY;
    for (const PlacedGlyph& glyph : text.Layout().glyphs) {
        if (glyph.pen.y != lineY) lines.emplace_back();
        lineY = glyph.pen.y;
        lines.back() += glyph.code;
    }
    return lines;
}

std::u32string CodesOf(std::string_view text) {
    std::u32string codes;
    for (const StyledChar& character : ReadPlainText(text, {})) codes += character.code;
    return codes;
}

/// The world's rectangle around the letters' ink, as the text lays them out now.
Rect InkInWorld(Text& text) {
    Font& font = CanvasSystem::Instance().GetFont();
    const Object& object = text.GetObject();
    const Vec2 centre = object.Get<UiRect>().LocalRect().Center();
    std::optional<Rect> inked;
    for (const PlacedGlyph& glyph : text.Layout().glyphs) {
        const float swell = glyph.style.isBold ? 0.02f * glyph.style.size : 0;
        const GlyphBitmap ink = font.Rasterise(glyph.code, glyph.style.size, swell, 0);
        if (ink.size.x == 0) continue;
        const Vec2 corner = centre + glyph.pen + Vec2(ink.corner);
        const Rect each = MappedBounds(object.WorldMatrix(), {corner, corner + Vec2(ink.size)});
        inked = inked ? Union(*inked, each) : each;
    }
    return inked.value_or(Rect{});
}

/// How wide the text is on one line at its own size.
float OneLineWidth(const Text& text) {
    const StyledText styled = ReadPlainText(text.text, {text.fontSize, text.isBold});
    const TextBox endless{{1e6f, 1e6f}, TextAlign::Left, false};
    return LayOutText(styled, endless, CanvasSystem::Instance().GetFont()).size.x;
}

/// As if its screen were open: the hidden panels that hold the object are shown with it, and hidden again after.
class ShownAsIfOpen {
public:
    explicit ShownAsIfOpen(Object& object) {
        for (Object* panel = &object; panel; panel = panel->Parent()) {
            if (!panel->IsActive()) shown.push_back(panel);
            panel->SetActive(true);
        }
    }
    ~ShownAsIfOpen() {
        for (Object* panel : shown) panel->SetActive(false);
    }
    ShownAsIfOpen(const ShownAsIfOpen&) = delete;
    ShownAsIfOpen& operator=(const ShownAsIfOpen&) = delete;

private:
    std::vector<Object*> shown;
};

/// Says where a link went as a desktop does: by a message.
class CopyingShareSheet : public ShareSheet {
public:
    void Share(const ShareRequest& /*request*/, std::function<void(const ShareResult&)> done) override {
        done({ShareResult::Outcome::Shared, "clipboard", "Link copied. Paste it to a friend!"});
    }
};

/// The shapes of screen that the game is laid out for: 9:18, 3:4 and 9:19.5.
class OnScreenTest : public GameFixture, public testing::WithParamInterface<glm::ivec2> {
protected:
    OnScreenTest() : GameFixture({.screenSize = GetParam()}) {}

    /// Names each shown control or text under `top` that reaches past an edge of the screen; what comes in from
    /// below or above may leave out the top and the bottom.
    /// Tolli's pictures count too, turned as they are.
    static std::set<std::string> OffScreen(Object& top, bool sidesOnly) {
        const float far = sidesOnly ? 1e6f : 0;
        const Rect screen{{0, -far}, ScreenSize() + Vec2(0, far)};
        std::set<std::string> off;
        top.Visit([&](Object& object) {
            const bool isControl = FindPointerTarget<PressHandler>(&object) == &object;
            const bool isTolli = object.Find<Image>() && object.FindInParents<Animator>() && object.Parent() &&
                                 object.Parent()->name == "Figure";
            if (!object.IsShown() || !(isControl || isTolli || object.Find<Text>())) return;
            if (!IsInside(Bounds(object), screen)) off.insert(PathOf(object));
        });
        return off;
    }

    /// Also while it grows and moves into place.
    std::set<std::string> OffScreenOnTheWayIn(Object& top, float seconds = 1, bool sidesOnly = false) {
        std::set<std::string> off;
        for (float time = 0; time < seconds; time += 1.0f / 30) {
            off.merge(OffScreen(top, sidesOnly));
            player.Run("frames 2");
        }
        off.merge(OffScreen(top, sidesOnly));
        return off;
    }
};

TEST_P(OnScreenTest, EveryDialogKeepsItsControlsAndWordsInsideTheScreen) {
    player.Run("wait 2");
    std::vector<Object*> dialogs;
    Scene::Instance().Root().Visit([&dialogs](Object& object) {
        if (object.Find<ModalPanel>()) dialogs.push_back(&object);
    });
    ASSERT_GT(dialogs.size(), 20u);

    for (Object* dialog : dialogs) {
        const ShownAsIfOpen open(*dialog);
        EXPECT_THAT(OffScreenOnTheWayIn(*dialog), testing::IsEmpty());
    }
}

TEST_P(OnScreenTest, AnIngredientsBannerHoldsItsBobbingIconAndOneLineOfWords) {
    player.Run("set-int OnBoardComplete 1\nwait 2\nscroll-to CreateButton\ntap CreateButton\nwait 0.5");
    auto& banner = SceneObject("ActionsPanel").Get<ActionBanner>();
    Object& pill = SceneObject("ActionPanel1");
    Text& words = pill.DeepChild<Text>("ActionText");
    for (const CreateIngredient& ingredient : CreateData::Instance().ingredients) {
        if (ingredient.actionText.empty()) continue;
        banner.EnterAction(ingredient.actionText, ingredient.icon);
        player.Run("wait 0.5");
        for (int step = 0; step < 9; ++step) {
            EXPECT_TRUE(IsInside(ScreenRect(pill.DeepChild("ActionIcon")), ScreenRect(pill))) << ingredient.name;
            player.Run("wait 0.1");
        }
        const std::vector<PlacedGlyph>& glyphs = words.Layout().glyphs;
        EXPECT_TRUE(std::ranges::all_of(glyphs,
                                        [&](const PlacedGlyph& glyph) {
                                            return glyph.pen.y == glyphs.front().pen.y &&
                                                   glyph.style.size == words.fontSize;
                                        }))
            << ingredient.actionText << " takes more than one line, or shrinks";
    }
}

TEST_P(OnScreenTest, TolliAndHisBubblesStayOnTheScreenAsTheyPopIn) {
    player.Run("set-int OnBoardComplete 1\nwait 2\nscroll-to ListQuestButton\ntap ListQuestButton");
    EXPECT_THAT(OffScreenOnTheWayIn(SceneObject("PlayButtonPanel"), 1, true), testing::IsEmpty());
    player.Run("tap QuestPlayButton");
    EXPECT_THAT(OffScreenOnTheWayIn(SceneObject("QuestOnboardPanelOverlay"), 4, true), testing::IsEmpty());
    player.Run("expect shown Description\ntap QuestProtoButton-Sticky\nstir-until shown QuestSummaryPanel");
    player.Run("until shown TolliFail");
    EXPECT_THAT(OffScreenOnTheWayIn(SceneObject("TolliFail")), testing::IsEmpty());
}

// Frame by frame from the moment that it shows: a wide panel swings less far past its size than a small thing.
TEST_P(OnScreenTest, AWidePanelPopsInWithinTheScreen) {
    const std::pair<std::string_view, std::string> popIns[] = {
        {R"(set-int OnBoardComplete 1
            wait 1.5
            include steps/answer-first-level.play
            stir-until shown QuestSummaryPanel)",
         "ShrinkingPanel"},
        {R"(go-home
            scroll-to gummy-party
            tap gummy-party
            wait 1
            stir 1
            wait 1
            expect hidden SocialPanel
            tap MaximizeSocialButton)",
         "SocialPanel"},
    };
    const Rect screen{{0, 0}, ScreenSize()};
    for (const auto& [opening, path] : popIns) {
        player.Run(opening);
        Object& panel = Shown(path);
        std::set<std::string> off;
        for (int frame = 0; frame < 15; ++frame) {
            if (!IsInside(Bounds(panel), screen)) off.insert(fmt::format("{} at frame {}", path, frame));
            off.merge(OffScreen(panel, false));
            player.Run("frames 1");
        }
        EXPECT_THAT(off, testing::IsEmpty());
    }
}

// Whatever Tolli says on two lines is broken in balance.
TEST_P(OnScreenTest, TolliLeavesNoWordAloneOnALine) {
    player.Run("wait 2");
    const std::vector<std::string> questions = {"What is the slime type?", "What is this slime's color?",
                                                "Match the decoration"};
    std::vector<Text*> bubbles;
    Scene::Instance().Root().Visit([&bubbles](Object& object) {
        if (object.Parent() && object.Parent()->name == "SpeechBubble" && object.Find<Text>())
            bubbles.push_back(&object.Get<Text>());
    });
    ASSERT_GT(bubbles.size(), 4u);

    std::set<std::string> alone;
    for (Text* words : bubbles) {
        const ShownAsIfOpen open(words->GetObject());
        const std::string own = words->text;
        std::vector<std::string> wordings = {own};
        if (words->GetObject().name == "Description") wordings = questions;
        for (const std::string& wording : wordings) {
            words->text = wording;
            std::set<std::u32string> paragraphs;
            for (const std::string& paragraph : GameUtils::Split(wording, '\n')) paragraphs.insert(CodesOf(paragraph));
            for (const std::u32string& line : LinesOf(*words)) {
                if (!paragraphs.contains(line) && line.find(U' ') == std::u32string::npos)
                    alone.insert(fmt::format("{}: \"{}\"", PathOf(words->GetObject()), wording));
            }
        }
        words->text = own;
    }
    EXPECT_THAT(alone, testing::IsEmpty());
}

TEST_P(OnScreenTest, ThePeekBadgeCoversNoLetterOfAnyLevelsName) {
    player.Run("set-int OnBoardComplete 1\nwait 2\nscroll-to ListQuestButton\ntap ListQuestButton\nwait 1");
    player.Run("tap QuestPlayButton\nuntil hidden QuestTipSnapshot");
    auto& holder = SceneObject("TipButtonSlime").Get<CanisterHolder>();
    Object& badge = SceneObject("PeekBadge");
    const std::vector<ChallengeData>& levels = QuestData::Instance().levels;
    ASSERT_GT(levels.size(), 20u);
    std::set<std::string> covered;
    for (const ChallengeData& level : levels) {
        holder.Set(nullptr, level.levelName, level.canisterID);
        // Over a whole beat of the badge's pulse.
        for (int frame = 0; frame < 40; ++frame) {
            player.Run("frames 1");
            Text& words = holder.GetObject().DeepChild<Text>("SlimeLabel");
            ASSERT_FALSE(words.Layout().glyphs.empty()) << level.levelName;
            if (Overlap(Bounds(badge), WordsOnScreen(words)))
                covered.insert(level.levelName + " in " + level.canisterID);
        }
    }
    EXPECT_THAT(covered, testing::IsEmpty());
}

// At every shape of screen, on the jars of a quest and on the share picture's jar: a name of a few words takes one
// or two lines at the label's own size, breaks only at its spaces, and keeps clear of the plate's rim.
TEST_P(OnScreenTest, EveryJarNameSitsInsideItsPlateAtOneSize) {
    constexpr float RIM_AND_MARGIN = 8;  // in the jar's units
    player.Run("wait 2");
    std::vector<std::pair<std::string, std::string>> labels;
    for (const ChallengeData& level : QuestData::Instance().levels)
        labels.emplace_back(level.levelName, level.canisterID);
    labels.emplace_back("Slime 果冻 ミックス", "dc");
    labels.emplace_back("Your Slime", "dc");

    std::set<std::string> faults;
    for (const char* path : {"TipButtonSlime", "TipSlime", "TipSnapshotSlime", "LevelSlime", "UserSlime",
                             "CreateRecordPanel/CanisterHolder"}) {
        Object& place = *FindAny(path);
        const ShownAsIfOpen open(place);
        for (const auto& [name, jar] : labels) {
            Object& held = place.Get<CanisterHolder>().Set(nullptr, name, jar).GetObject();
            place.FindInParents<Canvas>()->UpdateLayout();
            Text& words = held.DeepChild<Text>("SlimeLabel");
            const Object& plate = held.DeepChild("LabelBackground");
            const Rect plateInWorld = MappedBounds(plate.WorldMatrix(), plate.Get<UiRect>().LocalRect());
            const float margin = RIM_AND_MARGIN * plateInWorld.Size().x / plate.Get<UiRect>().Size().x;
            const std::string where = fmt::format("\"{}\" in {} of {}", name, jar, path);
            if (!IsInside(InkInWorld(words), Inflated(plateInWorld, -margin))) faults.insert(where + " meets the rim");
            if (words.Layout().glyphs.front().style.size != words.fontSize) faults.insert(where + " shrinks");
            std::u32string joined;
            for (const std::u32string& line : LinesOf(words)) joined += (joined.empty() ? U"" : U" ") + line;
            if (joined != CodesOf(name)) faults.insert(where + " breaks inside a word");
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

// A pill's caption takes two lines only where one line and the symbol beside it would come closer to an end of the
// pill than a tenth of its height.
TEST_P(OnScreenTest, NoButtonBreaksItsCaptionWhereOneLineFits) {
    player.Run("wait 2");
    std::vector<CaptionRow*> rows;
    Scene::Instance().Root().Visit([&rows](Object& object) {
        if (auto* row = object.Find<CaptionRow>(); row && row->caption && row->caption->wraps) rows.push_back(row);
    });
    ASSERT_GT(rows.size(), 50u);

    std::vector<std::string> broken;
    for (CaptionRow* row : rows) {
        Object& face = row->GetObject();
        const ShownAsIfOpen open(face);
        row->Arrange();
        Text& caption = *row->caption;
        const Vec2 size = face.Get<UiRect>().Size();
        const float symbol = row->symbol ? row->symbol->GetObject().Get<UiRect>().Size().x + size.y * 0.1f : 0;
        const float room = size.x - 2 * 0.1f * size.y;
        if (caption.Layout().TakesMoreThanOneLine() && OneLineWidth(caption) + symbol <= room &&
            caption.text.find('\n') == std::string::npos) {
            broken.push_back(fmt::format("{} \"{}\"", PathOf(face), caption.text));
        }
    }
    EXPECT_THAT(broken, testing::IsEmpty());
}

TEST_P(OnScreenTest, AMessageLeavesTheHeadingsTheHintTheGiftAndTheCardNamesUnderItInSight) {
    // Which of them the message hides while it shows, once it has had a moment to move out of the way.
    const auto hiddenByTheMessage = [this](const std::vector<std::string>& paths) {
        std::set<std::string> hidden;
        const Object& toast = SceneObject("NotificationPanel");
        EXPECT_TRUE(toast.IsShown());
        player.Run("wait 0.5");
        for (float time = 0; time < 2 && toast.IsShown(); time += 0.1f) {
            for (const std::string& path : paths) {
                if (Overlap(Bounds(Shown(path)), Bounds(toast))) hidden.insert(path);
            }
            player.Run("wait 0.1");
        }
        return hidden;
    };
    const std::vector<std::string> hint = {"Step1/Bubble"};

    // A new player on the play screen with the first hint, and a gift that is in the collection already.
    const std::string gift = SampleGiftLink("gold", "again");
    player.Run("wait 2\nopen-link " + gift + "\ninclude steps/open-gift.play\ntap CloseGiftButton\nwait 1");
    player.Run("open-link " + gift + "\nwait 1\ntap OpenGiftButton\nuntil hidden GiftRecievePanel\nwait 0.2");
    player.Run("expect text NotificationPanel Opening Gift\nexpect shown Step1");
    EXPECT_THAT(hiddenByTheMessage(hint), testing::IsEmpty());
    player.Run("open-link https://quelmora.example.com/gift?v=2.6.0&l=Goo\nwait 0.2");
    player.Run("expect text NotificationPanel Unable to open gift\nexpect shown Step1");
    EXPECT_THAT(hiddenByTheMessage(hint), testing::IsEmpty());

    // The fun area, back from a picture that has become the wallpaper.
    player.Run(R"(set-int OnBoardComplete 1
        tap MainFunBtn
        tap ColorizeButton
        wait 1
        tap ColorizeDoneButton
        wait 1
        tap WallpaperButton
        wait 0.5
        expect text NotificationPanel Wallpaper Set
        tap FunDoneCloseButton)");
    EXPECT_THAT(hiddenByTheMessage({"FunAreaPanel/Title", "QuestButton/Name"}), testing::IsEmpty());

    // A wrapped gift whose link has been copied.
    player.Run("go-home\ninclude steps/make-a-slime.steps");
    player.Run("tap GiftButton\nwait 1.5\ntap BoxRed\ntap BoxColorNextButton\nwait 1\ntap RibbonBlue");
    player.Run("tap RibbonColorNextButton\nuntil shown GiftSendButton\nwait 1");
    std::unique_ptr<ShareSheet> scripted = std::exchange(Device().share, std::make_unique<CopyingShareSheet>());
    player.Run("tap GiftSendButton\nframes 1\nexpect text NotificationPanel Link copied");
    EXPECT_THAT(hiddenByTheMessage({"GiftCreatePanel/RibbonImageTop", "GiftCreatePanel/BoxLid"}), testing::IsEmpty());
    Device().share = std::move(scripted);

    // The album, when a card bought with coins can't be saved: the message comes up beside the dialog, which then
    // closes over rows of card names.
    player.Run(R"(go-home
        tap Toggle-Album
        wait 1
        set-int Coinss 1000
        wait 1
        answer settings fail 1
        scroll-to Card-__proto_clay/UnlockButton
        tap Card-__proto_clay/UnlockButton
        wait 0.5
        tap WantTobuyPanel/YesButton
        frames 2
        expect log Could not save the settings
        expect text NotificationPanel can't be saved right now)");
    std::vector<std::string> cardNames;
    Scene::Instance().Root().Visit([&cardNames](Object& object) {
        const auto* window = object.FindInParents<ClipRect>();
        if (object.name == "AssetName" && object.IsShown() && window &&
            IsInside(Bounds(object), Bounds(window->GetObject()))) {
            cardNames.push_back(PathOf(object));
        }
    });
    ASSERT_GE(cardNames.size(), 6u);
    EXPECT_THAT(hiddenByTheMessage(cardNames), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Shapes, OnScreenTest,
                         testing::Values(glm::ivec2(540, 1080), glm::ivec2(768, 1024), glm::ivec2(480, 1040)),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.x, shape.param.y); });

}  // namespace
}  // namespace quelmora
