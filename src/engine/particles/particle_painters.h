#pragma once

#include <memory>

#include "engine/render/overlay.h"
#include "engine/ui/graphic.h"

namespace quelmora {

class CanvasSystem;

/// Draws its object's `ParticleEffect` inside the interface, in tree order.
class UiParticles : public Graphic {
public:
    void Paint(const PaintContext& context, UiMesh& mesh) override;

private:
    void OnCreate() override;
};

/// Draws its object's `ParticleEffect` in the world, in front of every mesh.
class WorldParticles : public Overlay {
public:
    WorldParticles();

    void Draw(const View& view) override;

private:
    std::shared_ptr<CanvasSystem> system;
};

}  // namespace quelmora
