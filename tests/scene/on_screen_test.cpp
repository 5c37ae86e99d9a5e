#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "core/catalogue/create_data.h"
#include "creation/stirs/action_banner.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"
#include "platform/platform.h"
#include "platform/share_sheet.h"
#include "play/sample_gift.h"
#include "play/screen.h"
#include "shell/hints/modal_panel.h"
#include "support/game_fixture.h"

namespace quelmora {
namespace {

bool IsInside(const Rect& inner, const Rect& outer) {
    const Rect room{outer.min - 0.5f, outer.max + 0.5f};
    return room.Contains(inner.min) && room.Contains(inner.max);
}

/// As it is drawn, moved and scaled by its animations, in pixels.
Rect DrawnRect(const Object& object) {
    const Rect local = object.Get<UiRect>().LocalRect();
    const Camera& camera = object.FindInParents<Canvas>()->GetCamera();
    Rect drawn{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vec2 corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const Vec2 point = camera.WorldToScreen(Vec3(object.WorldMatrix() * glm::vec4(corner, 0, 1)));
        drawn = {glm::min(drawn.min, point), glm::max(drawn.max, point)};
    }
    return drawn;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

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

TEST_P(OnScreenTest, AMessageLeavesTheHeadingsTheHintAndTheGiftUnderItInSight) {
    // Which of them the message hides while it shows, once it has had a moment to move out of the way.
    const auto hiddenByTheMessage = [this](const std::vector<std::string>& paths) {
        std::set<std::string> hidden;
        const Object& toast = SceneObject("NotificationPanel");
        EXPECT_TRUE(toast.IsShown());
        player.Run("wait 0.5");
        for (float time = 0; time < 2 && toast.IsShown(); time += 0.1f) {
            for (const std::string& path : paths) {
                if (Overlap(DrawnRect(Shown(path)), DrawnRect(toast))) hidden.insert(path);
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
}

INSTANTIATE_TEST_SUITE_P(Shapes, OnScreenTest,
                         testing::Values(glm::ivec2(540, 1080), glm::ivec2(768, 1024), glm::ivec2(480, 1040)),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.x, shape.param.y); });

}  // namespace
}  // namespace quelmora
