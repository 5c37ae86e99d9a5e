/*
 * Reports on the running game for a script: a picture of the screen, the reachable controls, the
 * object tree and the frame times. The picture goes to a file and the rest to `stage.output` as
 * text. Controls and tree share DescribeRect, so their positions can be compared directly.
 */
#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/render/image_codec.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "play/commands/commands.h"
#include "play/screen.h"
#include "play/script_error.h"

namespace quelmora {

namespace {

// Prints the left edge, the edge with the largest y, the width and the height as shares of the
// screen. On a 540 by 1080 screen, a rectangle of 270 by 108 pixels ends in `0.500 0.100`.
std::string DescribeRect(const Object& object) {
    const Rect rect = ScreenRect(object);
    const Vec2 corner = ToFractions({rect.min.x, rect.max.y});
    const Vec2 size = rect.Size() / ScreenSize();
    return fmt::format("{:.3f} {:.3f} {:.3f} {:.3f}", corner.x, corner.y, size.x, size.y);
}

void Shot(Stage&, Arguments& args) {
    // Made absolute so that a bare file name also has a parent folder to create.
    const std::filesystem::path path = std::filesystem::absolute(args.Rest());
    create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // The flush pushes buffered bytes out before the check below, which would otherwise miss a
    // late write error.
    file << AsText(EncodePng(Renderer::Instance().CaptureScreen(), Alpha::Drop)) << std::flush;
    if (!file) Fail("cannot write {}", path.string());
}

void ListControls(Stage& stage, Arguments&) {
    for (const Object* control : ReachableControls()) {
        stage.output << PathOf(*control) << ' ' << DescribeRect(*control) << '\n';
    }
}

void PrintTree(std::ostream& output, const Object& object, std::size_t depth) {
    output << std::string(2 * depth, ' ') << object.name;
    if (object.Find<UiRect>()) output << ' ' << DescribeRect(object);
    if (const auto* label = object.Find<Text>()) output << " \"" << label->text << '"';
    output << (IsOnShow(object) ? "\n" : " (hidden)\n");
    // An inactive child gets its own line but not its subtree. At depth 0 the children are printed
    // regardless, so a hidden object can be inspected by naming it.
    if (depth > 0 && !object.IsActive()) return;
    for (const Object* child : object.Children()) PrintTree(output, *child, depth + 1);
}

void Tree(Stage& stage, Arguments& args) {
    const std::string path = args.RestOrNothing();
    const Object* top = path.empty() ? &Scene::Instance().Root() : FindShown(path);
    // Hidden objects are the second choice, so a shown one wins when both match the path.
    if (!top) top = FindAny(path);
    if (!top) Fail("{} does not exist", path);
    PrintTree(stage.output, *top, 0);
}

void FrameTimes(Stage& stage, Arguments&) {
    std::vector<double> times = stage.game.FrameMilliseconds();
    std::ranges::sort(times);
    const auto percentile = [&times](double share) {
        // The rank counts from 1. With 10 frames, 0.5 gives rank 5 and index 4, and 0.99 gives
        // ceil(9.9) = 10 and index 9. With no frames the rank is 0, and the test below keeps `rank
        // - 1` from wrapping around.
        const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(times.size())));
        return times.empty() ? 0 : times[rank - 1];
    };
    stage.output << fmt::format("frames {} median {:.2f} p99 {:.2f} max {:.2f}\n", times.size(), percentile(0.5),
                                percentile(0.99), percentile(1));
    stage.game.StartTiming();
}

}  // namespace

Commands ReportCommands() {
    return {{"shot", {Shot}}, {"controls", {ListControls}}, {"tree", {Tree}}, {"frame-times", {FrameTimes}}};
}

}  // namespace quelmora
