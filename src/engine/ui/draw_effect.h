#pragma once

#include "engine/math/vectors.h"
#include "engine/scene/component.h"

namespace quelmora {

/// Changes how a subtree of the interface is drawn, but neither where it is nor where fingers reach it.
class DrawEffect : public Component {
public:
    Vec2 stretch{1};
    float dullness = 0;  ///< from 0 to 1, towards a pale grey
};

}  // namespace quelmora
