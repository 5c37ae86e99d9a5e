#include "slime/slime_view.h"

#include "engine/scene/scene.h"

namespace quelmora {

SlimeView::SlimeView() : camera(MainCamera()), initialCameraSize(camera->orthographicSize) {}

void SlimeView::SetViewMode(SlimeViewMode mode) {
    constexpr float BOWL_ZOOM = 2;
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
    camera->orthographicSize = BOWL_ZOOM * initialCameraSize;
}

bool SlimeView::IsOpenAt(Vec2 screenPoint) const {
    return !blocker || blocker->Contains(camera->ScreenToWorld(screenPoint));
}

Rect SlimeView::DecoArea() const {
    return blocker ? blocker->GetObject().DeepChild<CircleCollider>("DecoArea").WorldBounds() : camera->WorldView();
}

}  // namespace quelmora
