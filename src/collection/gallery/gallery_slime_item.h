#pragma once

#include "collection/gallery/slime_captions.h"
#include "core/storage/slime_ui_element.h"
#include "engine/scene/object.h"

namespace quelmora {

/// The cell that shows one slime. Its object takes the name of a built-in slime, or the label of the player's.
class GallerySlimeItem : public Component {
public:
    explicit GallerySlimeItem(SlimeCaptions captions) : captions(std::move(captions)) {}

    void CopyParams(const SlimeUIElement& element);
    void Hide();

    const SlimeUIElement& Element() const { return elem; }

private:
    SlimeCaptions captions;
    SlimeUIElement elem;
};

}  // namespace quelmora
