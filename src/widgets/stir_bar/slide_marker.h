#pragma once

#include "engine/scene/component.h"

namespace quelmora {

/// A mark on the stir bar, which fills in when its part of the stir is done.
class SlideMarker : public Component {
public:
    void ShowEnd(bool isEnd);
    void Reset();
    void Pop();
};

}  // namespace quelmora
