/*
 * Answers what a player could see and touch at this moment, from the live object tree. Paths
 * resolve to objects by a depth-first search from the scene's root, and whether a finger reaches
 * an object is judged at the centre of its screen rectangle: on the screen, inside its clipping
 * ancestors, then by raycast. No result is kept between calls, so a pointer or an answer may be
 * stale once the game has run on.
 */
#include "play/screen.h"

#include <regex>

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/raycast.h"
#include "engine/ui/text.h"
#include "platform/platform.h"
#include "platform/window.h"
#include "play/script_error.h"

namespace quelmora {

namespace {

bool ShowsItself(const Object& object) {
    if (!object.IsShown()) return false;
    // A group at alpha 0 still counts as shown while it blocks raycasts, since it can stop a
    // finger.
    const auto* group = object.Find<CanvasGroup>();
    return !group || group->alpha > 0 || group->blocksRaycasts;
}

// A step of the path may skip levels: "Panel/Yes" also finds Yes in Panel > Row > Yes. Where a
// matching child lacks the rest, the whole path is looked for beneath it, so a deeper Panel can
// still match.
Object* FindUnder(const Object& parent, std::string_view path, bool onlyShown) {
    const std::size_t slash = path.find('/');
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Object& child = parent.ChildAt(i);
        // A hidden child takes its whole subtree out of the search.
        if (onlyShown && !ShowsItself(child)) continue;
        if (child.name == path.substr(0, slash)) {
            if (slash == std::string_view::npos) return &child;
            if (Object* found = FindUnder(child, path.substr(slash + 1), onlyShown)) return found;
        }
        if (Object* found = FindUnder(child, path, onlyShown)) return found;
    }
    return nullptr;
}

bool IsWithin(const Object* object, const Object& ancestor) {
    return object && (object == &ancestor || IsWithin(object->Parent(), ancestor));
}

bool IsClipped(const Object& object, Vec2 point) {
    // Starts at the parent, so an object's own clip doesn't count against it.
    for (const Object* above = object.Parent(); above; above = above->Parent()) {
        if (above->Find<ClipRect>() && !ScreenRect(*above).Contains(point)) return true;
    }
    return false;
}

}  // namespace

bool IsOnShow(const Object& object) { return ShowsItself(object) && (!object.Parent() || IsOnShow(*object.Parent())); }

Object* FindShown(std::string_view path) { return FindUnder(Scene::Instance().Root(), path, true); }

Object* FindAny(std::string_view path) { return FindUnder(Scene::Instance().Root(), path, false); }

Object& Shown(std::string_view path) {
    if (Object* object = FindShown(path)) return *object;
    Fail("{} {}", path, FindAny(path) ? "is hidden" : "does not exist");
}

// Leaves out the root, so Yes in Root > Panel > Yes gives "Panel/Yes", a form that the finders
// accept.
std::string PathOf(const Object& object) {
    const Object* parent = object.Parent();
    return parent && parent->Parent() ? PathOf(*parent) + "/" + object.name : object.name;
}

std::optional<std::string> ShownText(Object& object) {
    static const std::regex TAG("</?[a-z]+(=[^>]*)?>");
    for (const Text* label : object.FindDeepChildren<Text>()) {
        if (!label->IsRunning() || !IsOnShow(label->GetObject())) continue;
        return label->isRichText ? std::regex_replace(label->text, TAG, "") : label->text;
    }
    return std::nullopt;
}

Vec2 ScreenSize() { return Device().window->Size(); }

// Flips y: (0.25, 0.1) on a screen of 1000 by 2000 gives (250, 1800).
Vec2 ToPixels(Vec2 fractions) { return Vec2(fractions.x, 1 - fractions.y) * ScreenSize(); }

Vec2 ToFractions(Vec2 pixels) { return Vec2(pixels.x, ScreenSize().y - pixels.y) / ScreenSize(); }

Rect ScreenRect(const Object& object) {
    if (!object.FindInParents<Canvas>()) {
        const Vec2 point = MainCamera().WorldToScreen(object.WorldPosition());
        return {point, point};
    }
    const auto* rect = object.Find<UiRect>();
    const Rect local = rect ? rect->LocalRect() : Rect{};
    const Vec2 corner = LocalToScreen(object, local.min);
    const Vec2 opposite = LocalToScreen(object, local.max);
    // A turned or mirrored object can swap its corners, so they are sorted again.
    return {glm::min(corner, opposite), glm::max(corner, opposite)};
}

std::optional<std::string> Obstacle(Object& object) {
    const Vec2 point = ScreenRect(object).Center();
    if (!Rect{{}, ScreenSize()}.Contains(point)) return "is off the screen";
    if (IsClipped(object, point)) return "is scrolled out of view";

    Object* hit = RaycastInterface(point);
    if (IsWithin(hit, object)) return std::nullopt;

    // A label or a picture is reached through the control that it decorates.
    const Object* control = FindPointerTarget<PressHandler>(&object);
    // Without the null test, an object that has no control would match a hit that has none either.
    if (control && control == FindPointerTarget<PressHandler>(hit)) return std::nullopt;
    // A hit on an ancestor, such as the panel behind the object, is no cover.
    if (hit && !IsWithin(&object, *hit)) return "is covered by " + PathOf(*hit);
    if (control) return "lets fingers pass through";
    return std::nullopt;
}

std::vector<Object*> ReachableControls() {
    std::vector<Object*> found;
    for (const Canvas* canvas : FindCanvases()) {
        canvas->GetObject().Visit([&found](Object& object) {
            // Keeps the objects that take the press themselves, so a button is listed and its
            // label isn't.
            if (!object.IsShown() || FindPointerTarget<PressHandler>(&object) != &object) return;
            const auto* control = object.Find<Control>();
            if ((!control || control->TakesInput()) && !Obstacle(object)) found.push_back(&object);
        });
    }
    return found;
}

}  // namespace quelmora
