#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/desktop/window/finger_tracker.h"
#include "platform/desktop/window/gl_surface.h"
#include "platform/desktop/window/letterbox.h"
#include "platform/support/bytes.h"

namespace quelmora {
namespace {

using testing::ElementsAre;

TEST(PortraitArea, StaysPortraitAndCentred) {
    const struct {
        glm::ivec2 window, origin, size;
    } cases[] = {
        {{540, 1080}, {0, 0}, {540, 1080}},
        {{1920, 1080}, {555, 0}, {810, 1080}},
        {{180, 1000}, {0, 290}, {180, 420}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(PortraitArea::Within(each.window).origin, each.origin);
        EXPECT_EQ(PortraitArea::Within(each.window).size, each.size);
    }
}

TEST(Letterbox, MovesThePictureToTheMiddle) {
    const GlSurface surface(GlSurface::Kind::Offscreen, {100, 40});
    const PortraitArea area = PortraitArea::Within(surface.PixelSize());
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, area.size.x, area.size.y);
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    Letterbox().Apply(area);
    Bytes row(100 * 4);
    glReadPixels(0, 39, 100, 1, GL_RGBA, GL_UNSIGNED_BYTE, row.data());
    for (int x = 0; x < 100; ++x) EXPECT_EQ(row[x * 4 + 1] == 255, x >= 35 && x < 65) << x;
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
}

struct TrackedFingers : testing::Test {
    std::vector<std::string> Touches() const {
        constexpr const char* PHASES[] = {"down", "move", "up"};
        std::vector<std::string> touches;
        for (const WindowEvent& event : events) {
            const auto& [phase, id, position] = std::get<TouchEvent>(event);
            touches.push_back(fmt::format("{} {} {},{}", PHASES[static_cast<int>(phase)], id, position.x, position.y));
        }
        return touches;
    }

    PortraitArea area{{50, 0}, {100, 200}};
    std::vector<WindowEvent> events;
    FingerTracker fingers{area, events};
};

TEST_F(TrackedFingers, TheRightButtonAddsAMirroredOne) {
    fingers.OnMouse({55, 5}, false, false);
    fingers.OnMouse({60, 20}, true, false);
    fingers.OnMouse({60, 20}, true, true);
    fingers.OnMouse({70, 30}, false, true);
    fingers.OnMouse({70, 30}, false, false);
    EXPECT_THAT(Touches(), ElementsAre("down 0 10,20", "down 1 90,180", "move 0 20,30", "move 1 80,170", "up 0 20,30",
                                       "up 1 80,170"));
}

TEST_F(TrackedFingers, StayInTheAreaAndReuseFreeNumbers) {
    fingers.OnTouch(700, {10, 10}, true);
    fingers.OnTouch(701, {60, 10}, true);
    fingers.OnTouch(702, {70, 10}, true);
    fingers.OnTouch(701, {0, 10}, false);
    fingers.OnTouch(703, {80, 10}, true);
    EXPECT_THAT(Touches(), ElementsAre("down 0 10,10", "down 1 20,10", "up 0 0,10", "down 0 30,10"));
}

}  // namespace
}  // namespace quelmora
