#pragma once

#include <optional>
#include <string>
#include <tuple>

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

private:
    void PlaceCaption(float symbolRoom) const;

    /// The caption, its size, the row's size and the symbol's room, as they were when the ends were chosen.
    std::optional<std::tuple<std::string, float, Vec2, float>> arrangedFor;
    float padding = 0;  ///< at each end
};

}  // namespace quelmora
