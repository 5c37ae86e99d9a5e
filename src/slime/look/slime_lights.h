#pragma once

#include "core/record/slime_data.h"
#include "engine/render/light.h"
#include "engine/scene/handle.h"

namespace quelmora {

/// The light on the slime and on its decorations.
class SlimeLights {
public:
    SlimeLights();

    void Capture(SlimeData& record) const;
    void Apply(const SlimeData& record);

    void ShowAmbientLight() const;
    void ApplySpecialEffects();

    Handle<Light> slimelight;
    Color ambientLightColor{0.5f, 0.5f, 0.5f};
    SpecialEffect specialEffect = SpecialEffect::None;

private:
    Handle<Light> pointLight;
    Handle<Light> childLight;
};

}  // namespace quelmora
