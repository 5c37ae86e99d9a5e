/*
 * Flattens an interface tree into a list of parts, from the back to the front. The walk is depth
 * first, parent before children, and hands down the transform, alpha, clip and parent's plate by
 * value, so that no branch disturbs its siblings. The list and the stop flag are shared by the
 * whole recursion: a covering graphic empties the list gathered so far, and reaching `last` ends
 * the walk at every level.
 */
#include "engine/ui/screen_walk.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/draw_effect.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace quelmora {

namespace {

/// Below this, a group or a text is too faint to matter.
constexpr float FAINT_ALPHA = 0.05f;

/// A graphic at least this opaque puts what lies under it out of sight.
constexpr float COVERING_ALPHA = 0.5f;

// Laid out in the box: aligned across it, centred in its height, and cut off where it is too long.
Rect LettersIn(Text& text, const Rect& box) {
    const Vec2 used = glm::min(text.Layout().size, box.Size());
    // The size is cut down first, so the letters start inside the box. A layout 60 wide in a box
    // from 0 to 100 starts at 0, 20 or 40 for left, centre or right.
    const float left = text.align == TextAlign::Left    ? box.min.x
                       : text.align == TextAlign::Right ? box.max.x - used.x
                                                        : box.Center().x - used.x / 2;
    const Vec2 min{left, box.Center().y - used.y / 2};
    return {min, min + used};
}

class ScreenWalk {
public:
    ScreenWalk(const Object& last, const Rect& view) : last(last), view(view) {}

    void Walk(Object& object, Mat4 toSpace, float alpha, Rect clip, std::optional<Rect> plate) {
        if (isDone || &object == &last) {
            isDone = true;
            return;
        }
        // Nested groups multiply: 0.5 around 0.08 makes 0.04, which falls below the limit and
        // drops the subtree.
        if (const auto* group = object.Find<CanvasGroup>()) alpha *= Clamp01(group->alpha);
        if (alpha < FAINT_ALPHA) return;
        if (const auto* effect = object.Find<DrawEffect>()) {
            // Scaling the first two columns stretches about the object's own origin, and the
            // children inherit it through `toSpace`.
            toSpace[0] *= effect->stretch.x;
            toSpace[1] *= effect->stretch.y;
        }

        std::optional<Rect> ownPlate;
        if (const auto* uiRect = object.Find<UiRect>()) {
            const Rect local = uiRect->LocalRect();
            const Rect drawn = MappedBounds(toSpace, local);
            if (const auto* clipRect = object.Find<ClipRect>(); clipRect && clipRect->IsEnabled()) {
                if (!Overlap(clip, drawn)) return;
                clip = Intersection(clip, drawn);
            }
            // The reference holds until `seen` next grows, so it is read before the children are
            // walked.
            const SeenPart& part = Meet(object, local, drawn, toSpace, alpha, clip, plate);
            if (part.isPainted) ownPlate = drawn;
        }
        for (int i = 0; i < object.ChildCount() && !isDone; ++i) {
            Object& child = object.ChildAt(i);
            if (child.IsActive()) Walk(child, toSpace * child.LocalMatrix(), alpha, clip, ownPlate);
        }
    }

    std::vector<SeenPart> seen;

private:
    const SeenPart& Meet(Object& object, const Rect& local, const Rect& drawn, const Mat4& toSpace, float alpha,
                         const Rect& clip, std::optional<Rect> plate) {
        SeenPart part{.object = &object, .rect = drawn, .clip = clip, .plate = plate};
        const auto* graphic = object.Find<Graphic>();
        if (graphic && graphic->IsEnabled() && graphic->color.a * alpha >= FAINT_ALPHA) {
            part.isPainted = true;
            const bool isThick = graphic->isOpaque || graphic->color.a * alpha >= COVERING_ALPHA;
            // This comes before the part is added, so the covering graphic itself stays, as the
            // new backmost part.
            if (isThick && Encloses(drawn, view)) seen.clear();
        }
        auto* text = object.Find<Text>();
        if (text && text->IsEnabled() && text->color.a * alpha >= FAINT_ALPHA && !text->text.empty()) {
            part.letters = MappedBounds(toSpace, LettersIn(*text, local));
        }
        return seen.emplace_back(part);
    }

    const Object& last;
    Rect view;
    bool isDone = false;
};

}  // namespace

std::optional<Rect> SeenPart::Seen(const Rect& part) const {
    if (!Overlap(part, clip)) return std::nullopt;
    return Intersection(part, clip);
}

std::vector<SeenPart> WalkTheScreen(Object& top, const Object& space, const Object& last, const Rect& view) {
    constexpr float FAR = 1e9f;
    ScreenWalk walk(last, view);
    // Alpha, clip and plate start afresh here, so groups and clips above `top` have no effect.
    walk.Walk(top, glm::inverse(space.WorldMatrix()) * top.WorldMatrix(), 1, {Vec2(-FAR), Vec2(FAR)}, std::nullopt);
    return std::move(walk.seen);
}

}  // namespace quelmora
