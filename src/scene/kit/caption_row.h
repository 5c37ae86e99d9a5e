#pragma once

#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/text.h"

namespace quelmora {

/// Keeps a symbol just left of a caption, and the two together in the middle, whatever the caption comes to say.
class CaptionRow : public LayoutElement {
public:
    void Arrange() override;

    // Either may be empty.
    Handle<Image> symbol;
    Handle<Text> caption;
};

}  // namespace quelmora
