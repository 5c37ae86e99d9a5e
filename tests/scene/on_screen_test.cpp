#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "core/catalogue/create_data.h"
#include "creation/stirs/action_banner.h"
#include "engine/scene/scene.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "play/screen.h"
#include "quests/levels/quest_data.h"
#include "shell/hints/modal_panel.h"
#include "support/game_fixture.h"
#include "widgets/jars/canister_holder.h"

namespace quelmora {
namespace {

bool IsInside(const Rect& inner, const Rect& outer) {
    const Rect room{outer.min - 0.5f, outer.max + 0.5f};
    return room.Contains(inner.min) && room.Contains(inner.max);
}

/// Where the words of a text stand on the screen, as it lays them out now.
Rect WordsOnScreen(Text& text) {
    const Rect box = ScreenRect(text.GetObject());
    const Vec2 scale = box.Size() / text.GetObject().Get<UiRect>().Size();
    const Vec2 half = text.Layout().size * scale / 2.0f;
    return {box.Center() - half, box.Center() + half};
}

bool Overlap(const Rect& one, const Rect& other) {
    return glm::all(glm::lessThan(one.min, other.max)) && glm::all(glm::lessThan(other.min, one.max));
}

/// The shapes of screen that the game is laid out for: 9:18, 3:4 and 9:19.5.
class OnScreenTest : public GameFixture, public testing::WithParamInterface<glm::ivec2> {
protected:
    OnScreenTest() : GameFixture({.screenSize = GetParam()}) {}

    /// Names each shown control or text under `top` that reaches past an edge of the screen; what comes in from
    /// below or above may leave out the top and the bottom.
    static std::set<std::string> OffScreen(Object& top, bool sidesOnly) {
        const float far = sidesOnly ? 1e6f : 0;
        const Rect screen{{0, -far}, ScreenSize() + Vec2(0, far)};
        std::set<std::string> off;
        top.Visit([&](Object& object) {
            const bool isControl = FindPointerTarget<PressHandler>(&object) == &object;
            if (!object.IsShown() || !(isControl || object.Find<Text>())) return;
            if (!IsInside(ScreenRect(object), screen)) off.insert(PathOf(object));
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
        // As if its screen were open: the hidden panels that hold it are shown with it, and hidden again after.
        std::vector<Object*> shown;
        for (Object* panel = dialog; panel; panel = panel->Parent()) {
            if (!panel->IsActive()) shown.push_back(panel);
            panel->SetActive(true);
        }
        EXPECT_THAT(OffScreenOnTheWayIn(*dialog), testing::IsEmpty());
        for (Object* panel : shown) panel->SetActive(false);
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

TEST_P(OnScreenTest, TollisBubblesKeepTheirWordsOnTheScreenAsTheyPopIn) {
    player.Run("set-int OnBoardComplete 1\nwait 2\nscroll-to ListQuestButton\ntap ListQuestButton");
    EXPECT_THAT(OffScreenOnTheWayIn(SceneObject("PlayButtonPanel"), 1, true), testing::IsEmpty());
    player.Run("tap QuestPlayButton");
    EXPECT_THAT(OffScreenOnTheWayIn(SceneObject("QuestOnboardPanelOverlay"), 4, true), testing::IsEmpty());
    player.Run("expect shown Description");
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
            if (Overlap(ScreenRect(badge), WordsOnScreen(words)))
                covered.insert(level.levelName + " in " + level.canisterID);
        }
    }
    EXPECT_THAT(covered, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Shapes, OnScreenTest,
                         testing::Values(glm::ivec2(540, 1080), glm::ivec2(768, 1024), glm::ivec2(480, 1040)),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.x, shape.param.y); });

}  // namespace
}  // namespace quelmora
