/*
 * Times the drawing of a sheet of interface parts while the content of its shelf scrolls. The
 * screen borrows the engine set-up of a test fixture, and each iteration moves the content and
 * draws one frame to the end.
 */
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "engine/render/renderer.h"
#include "scene/kit/lists.h"
#include "support/engine_fixture.h"
#include "support/kit_sheet.h"

namespace quelmora {

namespace {

class ScrollingScreen : public EngineFixture {
public:
    ScrollingScreen() {
        Object& canvas = AddCanvas({640, 1136});
        BuildKitSheet(canvas);
        content = ContentOf(canvas.DeepChild("Shelf"));
        RunFrames(2);
    }

    void DrawNextFrame() {
        // Of every 200 frames 100 add 7.3 and 100 take it off, so the content swings over 730
        // units and never drifts away.
        content->localPosition.y += ++frame % 200 < 100 ? 7.3f : -7.3f;
        Renderer::Instance().DrawFrame();
        // Waits for the graphics driver to finish, or only the issuing of the commands would be
        // timed.
        glFinish();
    }

private:
    // GoogleTest leaves this abstract, so the fixture can't be constructed outside a test without
    // a body for it.
    void TestBody() override {}

    Handle<Object> content;
    int frame = 0;
};

void DrawScrollingScreen(benchmark::State& state) {
    ScrollingScreen screen;
    screen.DrawNextFrame();  // compiles the shaders
    for ([[maybe_unused]] auto iteration : state) screen.DrawNextFrame();
}
BENCHMARK(DrawScrollingScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

}  // namespace quelmora
