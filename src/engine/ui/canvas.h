#pragma once

#include "engine/render/camera.h"
#include "engine/render/overlay.h"
#include "engine/ui/ui_rect.h"

namespace quelmora {

class CanvasSystem;

/// The root of an interface. It covers its camera's view, scaled so that `referenceSize` just fits inside,
/// and draws the graphics of its subtree in tree order. Its object gets a `UiRect`.
class Canvas : public Overlay {
public:
    Canvas(Camera& camera, Vec2 referenceSize);

    /// Fits the canvas to its camera and arranges its subtree now.
    void UpdateLayout();

    Camera& GetCamera() const { return *camera; }
    float UnitsPerPixel() const;

    void Draw(const View& view) override;
    bool CoversView(const View& view) const override;

private:
    void OnAttach() override { FitToCamera(); }

    void FitToCamera();

    Handle<Camera> camera;
    Vec2 referenceSize;
    std::shared_ptr<CanvasSystem> system;
};

}  // namespace quelmora
