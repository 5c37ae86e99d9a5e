#pragma once

#include <map>
#include <string>

#include "core/storage/slime_ui_element.h"
#include "engine/scene/object.h"

namespace quelmora {

/// The cell that shows one slime. Its object takes the name of a built-in slime, or the label of the player's.
class GallerySlimeItem : public Component {
public:
    /// By name, for the built-in slimes whose name doesn't read well.
    using Captions = std::map<std::string, std::string>;

    explicit GallerySlimeItem(Captions captions) : captions(std::move(captions)) {}

    void CopyParams(const SlimeUIElement& element);
    void Hide();

    const SlimeUIElement& Element() const { return elem; }

private:
    std::string Caption() const;

    Captions captions;
    SlimeUIElement elem;
};

}  // namespace quelmora
