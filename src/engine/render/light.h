#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace quelmora {

enum class LightType { Spot = 0, Directional = 1, Point = 2, Area = 3, Disc = 4 };

/// A directional light shines along its object's +z; a point light shines from its object's position.
class Light : public Component {
public:
    Light(LightType type, LayerMask layers) : type(type), layers(layers) {}

    LightType type;
    LayerMask layers;  ///< what it falls on
    Color color = WHITE;
};

}  // namespace quelmora
