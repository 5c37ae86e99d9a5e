#include "shell/dialogs/toast.h"

#include <cmath>
#include <optional>

#include "core/util/numbers.h"
#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_walk.h"
#include "engine/ui/text.h"
#include "shell/dialogs/clear_spot.h"

namespace quelmora {

namespace {

/// Room left around what stays in sight, and between the message and the edges of the screen.
constexpr float MARGIN = 12;

/// A label on a ribbon, a bubble or a button takes that along: hiding its ends hides the heading all the same.
Rect WithItsPlate(const SeenPart& label) {
    constexpr float MOST_PLATE = 3;  // times the label's area
    const bool isItsOwn = label.plate && Area(*label.plate) <= MOST_PLATE * Area(label.rect);
    return isItsOwn ? Union(*label.plate, *label.letters) : *label.letters;
}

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
    // Where nothing is clear, it stays put rather than wander with every change under it, unless the screen has
    // changed so much that where it stands now it hides far more than it would there: a dialog it was put beside
    // has closed over a page of words.
    constexpr float FAR_MORE = 2;
    const float hiddenThere = CoveredArea(Shifted(footprint, {0, target}), inSight);
    const float hiddenHere = CoveredArea(Shifted(footprint, {0, shift}), inSight);
    if (glides && !isGliding && hiddenThere > 0 && hiddenHere <= FAR_MORE * hiddenThere) target = shift;

    constexpr float GLIDE_RATE = 0.35f;
    constexpr float NEAR_ENOUGH = 0.5f;
    shift = glides ? std::lerp(shift, target, GameUtils::LerpTimeFactor(GLIDE_RATE)) : target;
    if (std::abs(target - shift) < NEAR_ENOUGH) shift = target;
    isGliding = shift != target;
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

// Up to the message itself: what is drawn over it stays in sight anyway.
std::vector<Rect> Toast::WhatStaysInSight(const Rect& room) const {
    auto* canvas = GetObject().FindInParents<Canvas>();
    if (!canvas) return {};
    std::vector<Rect> inSight;
    for (const SeenPart& part : WalkTheScreen(canvas->GetObject(), *GetObject().Parent(), GetObject(), room)) {
        std::optional<Rect> kept;
        if (part.letters) kept = WithItsPlate(part);
        if (part.object->Find<KeepsClearOfToasts>()) kept = kept ? Union(*kept, part.rect) : part.rect;
        if (!kept) continue;
        const std::optional<Rect> seen = part.Seen(Inflated(*kept, MARGIN));
        if (seen && Overlap(*seen, room)) inSight.push_back(*seen);
    }
    return inSight;
}

}  // namespace quelmora
