/*
 * Checks that the theme's inks are readable, then tries the kit's controls on a live canvas. The
 * control tests build on the fixture's canvas, send touches or text, and run the clock before they
 * look, since effects need time to play out. Most share one click counter, which starts at 0 for
 * each test. The last one compares whole screenshots.
 */
#include <cmath>

#include "engine/render/image_codec.h"
#include "engine/render/renderer.h"
#include "engine/ui/draw_effect.h"
#include "platform/files.h"
#include "scene/kit/kit.h"
#include "support/engine_fixture.h"
#include "support/kit_sheet.h"

namespace quelmora {
namespace {

/// As the web's accessibility guidelines define it.
float Contrast(Color one, Color other) {
    const auto luminance = [](Color color) {
        const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
    };
    // The colours may come in either order: white and black give 1.05 / 0.05 = 21 one way and 1 /
    // 21 the other, and the larger is kept.
    const float ratio = (luminance(one) + 0.05f) / (luminance(other) + 0.05f);
    return std::max(ratio, 1 / ratio);
}

TEST(Theme, EveryInkCanBeReadOnItsGrounds) {
    for (const Color ink : {Theme::PLUM, Theme::SOFT_PLUM, Theme::BERRY}) {
        for (const Color ground : {Theme::CREAM, Theme::LAVENDER, Theme::BLUSH, Theme::WELL}) {
            EXPECT_GE(Contrast(ink, ground), 4.5f);
        }
    }
    using namespace Flavors;
    for (const Flavor& flavor : {YES, NO, GOLD, PLAIN, PINK, SKY, GRAPE}) {
        // The ground has two colours, so the ink has to pass on the worse of them.
        EXPECT_GE(std::min(Contrast(flavor.ink, flavor.top), Contrast(flavor.ink, flavor.bottom)), 4.5f);
    }
}

class KitTest : public EngineFixture {
protected:
    /// Also saves it beside the assets, for a person to look at.
    static Pixels Shoot(const std::string& fileName) {
        Pixels screen = Renderer::Instance().CaptureScreen();
        Device().files->Write(Device().files->PackagedFolder() + "../" + fileName, EncodePng(screen, Alpha::Drop));
        return screen;
    }

    Object& canvas = AddCanvas({640, 1136});
    int clicks = 0;
    ClickHandler countClick = [this] { ++clicks; };
};

TEST_F(KitTest, PillSquashesUnderAFingerAndTurnsDullWhenOff) {
    Object& pill = Pill(canvas, "Go", Sized(240, 88), Flavors::YES, "play", "Go", countClick);
    const auto& effect = pill.Get<DrawEffect>();
    FingerDown(ScreenPoint(pill));
    RunSeconds(0.3);
    EXPECT_LT(effect.stretch.y, 0.95f);
    FingerUp(ScreenPoint(pill));
    RunSeconds(1);
    EXPECT_EQ(effect.stretch, Vec2(1)) << "its text is only sharp at exactly its own size";
    EXPECT_EQ(clicks, 1);

    // Switched off on the canvas, not on the pill, so this also shows that a parent's group
    // reaches its children.
    canvas.Add<CanvasGroup>().interactable = false;
    RunSeconds(0.3);
    EXPECT_GT(effect.dullness, 0.5f);
}

TEST_F(KitTest, SmallButtonReachesAsFarAsAFingertip) {
    const Vec2 middle = ScreenPoint(RoundButton(canvas, "Info", Sized(40, 40), Flavors::SKY, "info", countClick));
    // The offset is added to both x and y. One click in all means that the reach ends between 30
    // and 35 from the middle.
    Tap(middle + 30.0f);
    Tap(middle + 35.0f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(KitTest, DialogCoversWhatIsBehindUntilItIsClosed) {
    Object& behind = Pill(canvas, "Behind", Bottom(0, 24, 240, 88), Flavors::YES, "", "Go", countClick);
    Object& dialog = Dialog(canvas, "Dialog", {500, 400}, "Hello");
    Object& close = DialogClose(dialog, "Close");
    dialog.SetActive(true);
    RunSeconds(0.5);

    Tap(behind);
    EXPECT_EQ(clicks, 0);
    // Closing adds no click of its own, so the one counted below comes from the pill behind.
    Tap(close);
    Tap(behind);
    EXPECT_EQ(clicks, 1);
}

TEST_F(KitTest, CaretFollowsWhatIsTyped) {
    Object& field = TextField(canvas, "Name", Sized(400, 76), "Name your slime");
    const Object& caret = field.DeepChild("Caret");
    RunFrames();
    EXPECT_FALSE(caret.Get<Image>().IsEnabled());
    // Copied after a first layout; the caret itself is a reference and shows its new place once
    // text is typed.
    const float start = caret.localPosition.x;

    Tap(field);
    Send(TextEvent{"Goo"});
    EXPECT_TRUE(caret.Get<Image>().IsEnabled());
    EXPECT_NEAR(caret.localPosition.x - start, 55, 10);
}

TEST_F(KitTest, DrawsTheSheetAndScrollsOnlyTheList) {
    BuildKitSheet(canvas);
    RunSeconds(1);
    const Pixels before = Shoot("kit-sheet.png");

    Drag({200, 100}, {200, 400});
    RunSeconds(1);
    const Pixels after = Shoot("kit-sheet-scrolled.png");
    // Pixels lie row after row, so this is the index where row 662 begins: 423,680 for a width of
    // 640. The list fills rows before it, and everything from there on must stay identical.
    const auto listTop = static_cast<std::ptrdiff_t>(before.width) * 662;
    EXPECT_FALSE(std::equal(before.data.begin(), before.data.begin() + listTop, after.data.begin()));
    EXPECT_TRUE(std::equal(before.data.begin() + listTop, before.data.end(), after.data.begin() + listTop));

    canvas.DeepChild("DeleteDialog").SetActive(true);
    RunSeconds(1);
    EXPECT_NE(Shoot("kit-dialog.png"), after);
}

}  // namespace
}  // namespace quelmora
