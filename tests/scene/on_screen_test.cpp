#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "engine/ui/pointer_events.h"
#include "play/screen.h"
#include "shell/hints/modal_panel.h"
#include "support/game_fixture.h"

namespace quelmora {
namespace {

/// The shapes of screen that the game is laid out for: 9:18, 3:4 and 9:19.5.
class OnScreenTest : public GameFixture, public testing::WithParamInterface<glm::ivec2> {
protected:
    OnScreenTest() : GameFixture({.screenSize = GetParam()}) {}

    /// Names each shown control under `top` that reaches past an edge of the screen.
    static std::vector<std::string> ControlsOffScreen(Object& top) {
        const Rect screen{Vec2(-0.5f), ScreenSize() + 0.5f};
        std::vector<std::string> off;
        top.Visit([&](Object& object) {
            if (!object.IsShown() || FindPointerTarget<PressHandler>(&object) != &object) return;
            const Rect rect = ScreenRect(object);
            if (!screen.Contains(rect.min) || !screen.Contains(rect.max)) off.push_back(PathOf(object));
        });
        return off;
    }
};

TEST_P(OnScreenTest, EveryControlOfEveryDialogLiesInsideTheScreen) {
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
        player.Run("wait 1");
        EXPECT_THAT(ControlsOffScreen(*dialog), testing::IsEmpty());
        for (Object* panel : shown) panel->SetActive(false);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, OnScreenTest,
                         testing::Values(glm::ivec2(540, 1080), glm::ivec2(768, 1024), glm::ivec2(480, 1040)),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.x, shape.param.y); });

}  // namespace
}  // namespace quelmora
