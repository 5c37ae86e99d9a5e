/*
 * Checks when the slime is drawn at all, and that warming up a material changes no pixel. Both
 * tests draw through CaptureScreen, then look at its draw calls or its pixels. SetUp first
 * switches to the default slime and waits, so each test starts from the same scene.
 */
#include "engine/assets/assets.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "scene/kit/kit.h"
#include "shell/screens/slime_switcher.h"
#include "slime/slime_directory.h"
#include "support/game_fixture.h"

namespace quelmora {
namespace {

class HiddenDrawingTest : public GameFixture {
protected:
    void SetUp() override {
        player.Run("wait 2");
        SlimeSwitcher::Instance().OnChangeSlime(std::string(DEFAULT_SLIME_NAME), "test");
        player.Run("wait 0.5");
    }

    static bool IsTheSlimeDrawn() {
        // The capture draws a frame first, so the count is for the scene as it stands now.
        Renderer::Instance().CaptureScreen();
        return Renderer::Instance().DrawCallsOfLastFrame() > 0;
    }
};

TEST_F(HiddenDrawingTest, OnlyABackdropThatHidesTheWholeScreenSparesTheSlime) {
    Object& backdrop = Backdrop(SceneObject("Topmost"), "Cover");
    EXPECT_FALSE(IsTheSlimeDrawn());

    auto& group = backdrop.Add<CanvasGroup>();
    group.alpha = 0.9f;
    EXPECT_TRUE(IsTheSlimeDrawn());

    // Opaque again, so that the shift alone is what uncovers the slime.
    group.alpha = 1;
    backdrop.pose.offset.x = 10;
    EXPECT_TRUE(IsTheSlimeDrawn());
}

TEST_F(HiddenDrawingTest, WarmingUpLeavesNoMark) {
    Renderer& renderer = Renderer::Instance();
    EXPECT_FALSE(renderer.materialToWarmUp);
    const Pixels plain = renderer.CaptureScreen();
    renderer.materialToWarmUp = Assets::Instance().LoadMaterial("Materials/Clay");
    EXPECT_TRUE(renderer.CaptureScreen().data == plain.data);
}

}  // namespace
}  // namespace quelmora
