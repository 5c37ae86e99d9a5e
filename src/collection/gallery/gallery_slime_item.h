#pragma once

#include "core/storage/slime_ui_element.h"
#include "engine/scene/object.h"

namespace quelmora {

/// The cell that shows one slime. Its object takes the name of a built-in slime, or the label of the player's.
class GallerySlimeItem : public Component {
public:
    /// `labelHeight`: what the label takes from the bottom of the cell's "Window", which is whole without one.
    explicit GallerySlimeItem(float labelHeight) : labelHeight(labelHeight) {}

    void CopyParams(const SlimeUIElement& element);
    void Hide();

    const SlimeUIElement& Element() const { return elem; }

private:
    float labelHeight;
    SlimeUIElement elem;
};

}  // namespace quelmora
