#include "shell/dialogs/toast.h"

#include <cmath>
#include <optional>

#include "core/util/numbers.h"
#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/dialogs/clear_spot.h"

namespace quelmora {

namespace {

/// Room left around what stays in sight, and between the message and the edges of the screen.
constexpr float MARGIN = 12;

/// A graphic at least this opaque that fills the screen puts what lies under it out of sight.
constexpr float COVERING_ALPHA = 0.5f;

/// Below this, words are too faint to matter.
constexpr float FAINT_ALPHA = 0.05f;

/// Walks the canvas from the back, the way it is drawn, up to the message itself.
class SightLines {
public:
    SightLines(const Object& space, const Object& toast, const Rect& room) : space(space), toast(toast), room(room) {}

    void WalkFrom(const Object& canvas) {
        const Mat4 toSpace = glm::inverse(space.WorldMatrix()) * canvas.WorldMatrix();
        Walk(canvas, toSpace, 1, {Vec2(-INFINITY), Vec2(INFINITY)}, std::nullopt);
    }

    std::vector<Rect> inSight;

private:
    void Walk(const Object& object, const Mat4& toSpace, float alpha, Rect clip, std::optional<Rect> plate) {
        if (isDone || &object == &toast) {
            isDone = true;
            return;
        }
        if (const auto* group = object.Find<CanvasGroup>()) alpha *= Clamp01(group->alpha);
        if (alpha < FAINT_ALPHA) return;

        std::optional<Rect> ownPlate;
        if (const auto* rect = object.Find<UiRect>()) {
            const Rect drawn = MappedBounds(toSpace, rect->LocalRect());  // with its animated pose
            if (const auto* clipRect = object.Find<ClipRect>(); clipRect && clipRect->IsEnabled()) {
                clip = Intersection(clip, drawn);
            }
            Look(object, drawn, alpha, clip, plate);
            if (const auto* graphic = object.Find<Graphic>(); graphic && graphic->IsEnabled()) ownPlate = drawn;
        }
        for (int i = 0; i < object.ChildCount() && !isDone; ++i) {
            const Object& child = object.ChildAt(i);
            if (child.IsActive()) Walk(child, toSpace * child.LocalMatrix(), alpha, clip, ownPlate);
        }
    }

    void Look(const Object& object, const Rect& rect, float alpha, const Rect& clip, std::optional<Rect> plate) {
        const auto* graphic = object.Find<Graphic>();
        if (graphic && graphic->IsEnabled() && Covers(*graphic, rect, alpha)) inSight.clear();

        const auto* text = object.Find<Text>();
        if (text && text->IsEnabled() && !text->text.empty() && text->color.a * alpha >= FAINT_ALPHA) {
            Keep(WithItsPlate(rect, plate), clip);
        }
        if (object.Find<KeepsClearOfToasts>()) Keep(rect, clip);
    }

    bool Covers(const Graphic& graphic, const Rect& rect, float alpha) const {
        const bool isThick = graphic.isOpaque || graphic.color.a * alpha >= COVERING_ALPHA;
        return isThick && rect.Contains(room.min) && rect.Contains(room.max);
    }

    /// A label on a ribbon, a bubble or a button takes that along: hiding its ends hides the heading all the same.
    static Rect WithItsPlate(const Rect& label, std::optional<Rect> plate) {
        constexpr float MOST_PLATE = 3;  // times the label's area
        return plate && Area(*plate) <= MOST_PLATE * Area(label) ? Union(*plate, label) : label;
    }

    void Keep(const Rect& rect, const Rect& clip) {
        const Rect seen = Intersection(Inflated(rect, MARGIN), clip);
        if (Overlap(seen, room)) inSight.push_back(seen);
    }

    const Object& space;
    const Object& toast;
    Rect room;
    bool isDone = false;
};

}  // namespace

void Toast::OnCreate() {
    placedAt = GetObject().Get<UiRect>().AnchoredPosition();
    GetObject().SetActive(false);
}

void Toast::ShowNotification(std::string content, bool supportRichText, TexturePtr image, float animSpeed) {
    Object& panel = GetObject();
    Text& text = *panel.FindDeepChildren<Text>().at(0);
    text.isRichText = supportRichText;
    text.text = std::move(content);

    Object& picture = panel.DeepChild("Image");
    picture.SetActive(image != nullptr);
    picture.Get<Image>().texture = std::move(image);

    panel.SetActive(false);  // a message that replaces another gets its full time
    panel.SetActive(true);
    panel.Get<Animator>().speed = animSpeed;
    shift = 0;
    KeepClear(false);
}

void Toast::ShowNotificationRichText(std::string content) {
    constexpr std::string_view BREAK = "<br>";
    for (auto at = content.find(BREAK); at != std::string::npos; at = content.find(BREAK, at)) {
        content.replace(at, BREAK.size(), "\n");
    }
    ShowNotification(std::move(content), true);
}

void Toast::OnLateUpdate() { KeepClear(true); }

void Toast::KeepClear(bool glides) {
    const Object* parent = GetObject().Parent();
    if (!parent || !parent->Find<UiRect>()) return;
    const Rect room = Inflated(parent->Get<UiRect>().LocalRect(), -MARGIN);
    const Rect footprint = Footprint();
    const std::vector<Rect> inSight = WhatStaysInSight(room);

    float target = ClearShift(footprint, room, inSight, shift);
    // Where nothing is clear, it stays put rather than wander with every change under it.
    const Rect there = Shifted(footprint, {0, target});
    if (glides && CoveredArea(there, inSight) > 0) target = shift;

    constexpr float GLIDE_RATE = 0.35f;
    constexpr float NEAR_ENOUGH = 0.5f;
    shift = glides ? std::lerp(shift, target, GameUtils::LerpTimeFactor(GLIDE_RATE)) : target;
    if (std::abs(target - shift) < NEAR_ENOUGH) shift = target;
    GetObject().Get<UiRect>().SetAnchoredPosition(placedAt + Vec2(0, shift));
}

Rect Toast::Footprint() const {
    const Object& panel = GetObject();
    const auto& rect = panel.Get<UiRect>();
    const Vec2 placed = rect.AnchorPoint() + placedAt;
    Rect footprint = Shifted(rect.LocalRect(), placed);
    for (int i = 0; i < panel.ChildCount(); ++i) {
        const Object& child = panel.ChildAt(i);
        const auto* childRect = child.Find<UiRect>();
        if (!child.IsActive() || !childRect) continue;
        footprint = Union(footprint, Shifted(childRect->LocalRect(), Vec2(child.localPosition) + placed));
    }
    return footprint;
}

std::vector<Rect> Toast::WhatStaysInSight(const Rect& room) const {
    const auto* canvas = GetObject().FindInParents<Canvas>();
    if (!canvas) return {};
    SightLines lines(*GetObject().Parent(), GetObject(), room);
    lines.WalkFrom(canvas->GetObject());
    return std::move(lines.inSight);
}

}  // namespace quelmora
