/*
 * Checks how the desktop window maps a portrait game onto a window of another shape, and how its
 * error text is wrapped. PortraitArea gives the rectangle that the other parts rely on: Letterbox
 * moves the drawn picture there, and FingerTracker turns window positions into positions within
 * it. The picture is verified by reading pixels from an offscreen surface, the fingers by the
 * events they append to a list, and the line breaks by rules that hold for any text plus a few
 * exact results.
 */
#include <algorithm>
#include <sstream>

#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/desktop/window/finger_tracker.h"
#include "platform/desktop/window/gl_surface.h"
#include "platform/desktop/window/letterbox.h"
#include "platform/desktop/window/problem_window.h"
#include "platform/support/bytes.h"

namespace quelmora {
namespace {

using testing::ElementsAre;

TEST(PortraitArea, StaysPortraitAndCentred) {
    // The width may lie between 3/7 and 3/4 of the height. 1920x1080 is too wide, so the width
    // becomes 1080 * 3/4 = 810 and the left margin (1920 - 810) / 2 = 555. 180x1000 is too tall,
    // so the height becomes 180 * 7/3 = 420 and the margin (1000 - 420) / 2 = 290.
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
    // The scissor box covers x from 0 to 29, while the picture must end up at 35 to 64. Apply has
    // to get past the box and still leave the test enabled, as checked at the end.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, area.size.x, area.size.y);
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    Letterbox().Apply(area);
    Bytes row(100 * 4);
    glReadPixels(0, 39, 100, 1, GL_RGBA, GL_UNSIGNED_BYTE, row.data());
    // Byte 1 of a pixel is green. The area is 40 * 3/4 = 30 wide and starts at (100 - 30) / 2 =
    // 35, so 35 to 64 must be green and the bars must not.
    for (int x = 0; x < 100; ++x) EXPECT_EQ(row[x * 4 + 1] == 255, x >= 35 && x < 65) << x;
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
}

struct TrackedFingers : testing::Test {
    std::vector<std::string> Touches() const {
        // Indexed by the numeric value of the phase, so the order must match that enum.
        constexpr const char* PHASES[] = {"down", "move", "up"};
        std::vector<std::string> touches;
        for (const WindowEvent& event : events) {
            const auto& [phase, id, position] = std::get<TouchEvent>(event);
            touches.push_back(fmt::format("{} {} {},{}", PHASES[static_cast<int>(phase)], id, position.x, position.y));
        }
        return touches;
    }

    // Both must be declared before fingers, which is built from them. The offset of 50 makes a
    // mix-up of window and area positions visible: window x 60 is area x 10.
    PortraitArea area{{50, 0}, {100, 200}};
    std::vector<WindowEvent> events;
    FingerTracker fingers{area, events};
};

TEST_F(TrackedFingers, TheRightButtonAddsAMirroredOne) {
    fingers.OnMouse({55, 5}, false, false);
    fingers.OnMouse({60, 20}, true, false);
    // The second finger is the first one mirrored through the middle of the 100x200 area: (10, 20)
    // gives (90, 180).
    fingers.OnMouse({60, 20}, true, true);
    // The button is let go at a new place, so both fingers report the move before finger 0 goes
    // up.
    fingers.OnMouse({70, 30}, false, true);
    fingers.OnMouse({70, 30}, false, false);
    EXPECT_THAT(Touches(), ElementsAre("down 0 10,20", "down 1 90,180", "move 0 20,30", "move 1 80,170", "up 0 20,30",
                                       "up 1 80,170"));
}

TEST_F(TrackedFingers, StayInTheAreaAndReuseFreeNumbers) {
    // x 10 lies left of the area, which starts at 50, so this touch is not reported and takes no
    // number; 701 becomes finger 0.
    fingers.OnTouch(700, {10, 10}, true);
    fingers.OnTouch(701, {60, 10}, true);
    fingers.OnTouch(702, {70, 10}, true);
    // A finger that began inside may end outside; its position is held at the edge, x 0. Its
    // number is then free, and 703 gets 0 again while 702 keeps 1.
    fingers.OnTouch(701, {0, 10}, false);
    fingers.OnTouch(703, {80, 10}, true);
    EXPECT_THAT(Touches(), ElementsAre("down 0 10,10", "down 1 20,10", "up 0 0,10", "down 0 30,10"));
}

/// Characters, not bytes; a byte that only continues a character starts none.
std::size_t Characters(std::string_view line) {
    // In UTF-8 a continuing byte has the form 10xxxxxx. "ü" is C3 BC: C3 counts, BC doesn't, which
    // makes one character.
    return std::count_if(line.begin(), line.end(), [](char byte) { return (byte & 0xC0) != 0x80; });
}

// Wrapping may put a line break in place of a blank, so texts are compared with both removed.
std::string WithoutBreaks(std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    return text;
}

TEST(ProblemMessage, BreaksIntoLinesThatFitAndLosesNothing) {
    constexpr std::size_t WIDTH = 60;
    const std::string deep = "/home/player/" + std::string(100, 'a') + "/" + std::string(110, 'b');
    std::string mixed;
    // One round is 5 characters in 14 bytes. A limit counted in bytes would break too early or cut
    // through a character.
    for (int repeat = 0; repeat < 50; ++repeat) mixed += "スライムü";
    const std::string texts[] = {
        "Your progress can't be saved in " + deep + "/settings.db: the folder is read-only.",
        "Your progress couldn't be read from /home/" + std::string(40, 'c') + "/" + std::string(40, 'd') +
            "/settings.db, and the file couldn't be moved aside",
        "Your progress can't be saved in /home/" + mixed + "/settings.db.",
        "Two  blanks stay\nand so does a break " + std::string(200, 'e'),
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const std::string broken = BreakLines(text, WIDTH);
        std::istringstream lines(broken);
        for (std::string line; std::getline(lines, line);) {
            EXPECT_LE(Characters(line), WIDTH) << line;
            EXPECT_FALSE(line.empty());
            EXPECT_TRUE(line.empty() || (line.front() & 0xC0) != 0x80) << "a character was split: " << line;
        }
        EXPECT_EQ(WithoutBreaks(broken), WithoutBreaks(text));
    }
    EXPECT_EQ(BreakLines("A short line stays as it is.", WIDTH), "A short line stays as it is.");
    EXPECT_EQ(BreakLines("Two  blanks stay\nand", WIDTH), "Two  blanks stay\nand");
    // A deep folder breaks after a "/" where one comes late enough in the line.
    EXPECT_EQ(BreakLines("in /home/" + std::string(20, 'a') + "/" + std::string(20, 'b'), 30),
              "in\n/home/" + std::string(20, 'a') + "/\n" + std::string(20, 'b'));
}

}  // namespace
}  // namespace quelmora
