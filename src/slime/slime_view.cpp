/*
 * Frames the slime through the camera's size and the collider of the bowl in use. SetViewMode sets
 * both; the queries read them, and a null `blocker` means that the whole view is slime.
 */
#include "slime/slime_view.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace quelmora {

SlimeView::SlimeView() : camera(MainCamera()), initialCameraSize(camera->orthographicSize) {}

void SlimeView::SetViewMode(SlimeViewMode mode) {
    constexpr float BOWL_ZOOM = 2;
    constexpr float BOWL_VIEW_HALF_WIDTH = 4.4f;  // the rim and a little table, also on the narrowest screens
    if (mode == SlimeViewMode::FullScreen) {
        camera->orthographicSize = initialCameraSize;
        blocker = {};
        return;
    }
    const bool isQuest = mode == SlimeViewMode::QuestBowl;
    Object& bowls = SceneObject("Bowl");
    Object& circleBowl = bowls.DeepChild("CircleBowl");
    Object& questBowl = bowls.DeepChild("QuestBowl");
    circleBowl.SetActive(!isQuest);
    questBowl.SetActive(isQuest);
    blocker = (isQuest ? questBowl : circleBowl).Get<CircleCollider>();
    const Vec2 shape = glm::max(camera->PixelSize(), 1);
    // Half the view's height; the wider of two framings wins. On 1000 by 2000 pixels the second
    // asks for 4.4 * 2 = 8.8, which beats 2 * 4 = 8 for an initial size of 4.
    camera->orthographicSize = std::max(BOWL_ZOOM * initialCameraSize, BOWL_VIEW_HALF_WIDTH * shape.y / shape.x);
}

bool SlimeView::IsOpenAt(Vec2 screenPoint) const {
    return !blocker || blocker->Contains(camera->ScreenToWorld(screenPoint));
}

Rect SlimeView::DecoArea() const {
    return blocker ? blocker->GetObject().DeepChild<CircleCollider>("DecoArea").WorldBounds() : camera->WorldView();
}

}  // namespace quelmora
