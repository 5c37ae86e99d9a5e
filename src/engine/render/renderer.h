#pragma once

#include <memory>

#include "engine/render/camera.h"
#include "engine/render/pixels.h"
#include "platform/support/singleton.h"

namespace quelmora {

class Material;
class MeshPass;
struct Drawables;

class Renderer : public Singleton<Renderer> {
public:
    Renderer();
    ~Renderer();

    /// Draws every running camera to the screen.
    void DrawFrame();

    /// What `DrawFrame` would show now.
    Pixels CaptureScreen();

    /// Draws one camera, running or not, off screen; the view keeps its height and takes the picture's shape.
    Pixels Capture(const Camera& camera, glm::ivec2 size, LayerMask layers);

    /// Of meshes; overlays count their own.
    int DrawCallsOfLastFrame() const { return drawCalls; }

    Color ambientLight{0.5f, 0.5f, 0.5f};

    /// While set, it is drawn unseen with each frame, so that its first real use needn't wait for its shader.
    std::shared_ptr<const Material> materialToWarmUp;

private:
    MeshPass& Meshes();
    void WarmUp(const Material& material);
    int DrawCamera(const Camera& camera, glm::ivec2 size, LayerMask layers, const Drawables& drawables);

    std::unique_ptr<MeshPass> meshPass;
    int drawCalls = 0;
};

}  // namespace quelmora
