#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "platform/support/singleton.h"

namespace quelmora {

/// Panels that fade out of the way while a finger plays with the slime.
class FadeItems : public Component, public Singleton<FadeItems> {
public:
    void AddFadeItem(Object& item) { fadeItems.emplace_back(item.GetOrAdd<CanvasGroup>()); }

    /// One frame's worth of fading.
    void Step(bool isSlimeBeingTouched);
    void ShowAll();

private:
    std::vector<Handle<CanvasGroup>> fadeItems;
};

}  // namespace quelmora
