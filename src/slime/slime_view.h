#pragma once

#include "engine/render/camera.h"
#include "engine/scene/collider.h"
#include "engine/scene/handle.h"

namespace quelmora {

enum class SlimeViewMode { FullScreen, CircleBowl, QuestBowl };

/// How the slime is framed: filling the screen, or from further away in a bowl.
class SlimeView {
public:
    SlimeView();

    /// Chooses among the bowls; showing the object "Bowl" that holds them is up to the caller.
    void SetViewMode(SlimeViewMode mode);

    Camera& GetCamera() const { return *camera; }
    /// Whether that place on the screen is slime and not bowl.
    bool IsOpenAt(Vec2 screenPoint) const;
    /// The part of the world that is worth decorating.
    Rect DecoArea() const;

private:
    Handle<Camera> camera;
    float initialCameraSize;
    Handle<CircleCollider> blocker;
};

}  // namespace quelmora
