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

    /// Which colours a fade heads for when a second pick comes while the first one's fade runs.
    enum class FadeAim {
        OwnPick,     ///< each fade its own, until it ends; the later one ends last and leaves its colours
        LatestPick,  ///< every fade the latest
    };

    DecoColorPanel(PreviewScale previewScale, FadeAim fadeAim) : previewScale(previewScale), fadeAim(fadeAim) {}

    /// Puts the decoration on the slime as a preview, and says whether it has materials to choose colours for.
    static bool Preview(const CreateElementDeco& deco);

    /// Gives each preview picture a plain copy of itself on top, which a colour then reaches too.
    void DuplicateDecoPreviews() const;

    /// The set buttons in their order.
    std::vector<CreateElementButton*> Buttons() const { return GetObject().FindDeepChildren<CreateElementButton>(); }
    /// The button of the set that keeps a decoration's own colours.
    CreateElementButton& DefaultButton() const;

    /// Opens for the decoration being previewed. The default set takes on that decoration's own colours.
    void Show(const CreateElementDeco& deco, bool offersChoice);
    void Hide() { GetObject().SetActive(false); }

    /// Marks the button, and fades the preview to its colours.
    void OnChangeChildColor(CreateElementButton& colorButton);

private:
    Routine ChangeChildColorGrad(std::vector<Color> colors);
    /// The pictures of the pieces of that material: a preview and its copy.
    std::vector<Object*> Swatches(std::size_t index) const;

    PreviewScale previewScale;
    FadeAim fadeAim;
    std::vector<Color> latestPick;
};

}  // namespace quelmora
