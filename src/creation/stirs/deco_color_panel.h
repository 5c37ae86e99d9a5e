#pragma once

#include <vector>

#include "widgets/elements/create_element_button.h"

namespace quelmora {

/// The panel in which a decoration's colour set is chosen, with a preview of its pieces in that set.
class DecoColorPanel : public Component {
public:
    /// How large the preview draws the smallest pieces, and at which piece scale it starts to grow.
    struct PreviewScale {
        float smallest;
        float fromChildScale;
    };

    explicit DecoColorPanel(PreviewScale previewScale) : previewScale(previewScale) {}

    /// Puts the decoration on the slime as a preview, and says whether it has materials to choose colours for.
    static bool Preview(const CreateElementDeco& deco);

    /// The set buttons in their order; the first is the default set's.
    std::vector<CreateElementButton*> Buttons() const { return GetObject().FindDeepChildren<CreateElementButton>(); }

    /// Opens for the decoration being previewed. The default set takes on that decoration's own colours.
    void Show(const CreateElementDeco& deco, bool offersChoice);
    void Hide() { GetObject().SetActive(false); }

    /// Marks the button, and fades the preview to its colours.
    void OnChangeChildColor(CreateElementButton& colorButton);

private:
    Routine ChangeChildColorGrad(std::vector<Color> colors);
    Object& Swatch(std::size_t index) const;

    PreviewScale previewScale;
};

}  // namespace quelmora
