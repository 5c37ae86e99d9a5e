#pragma once

#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace quelmora {

/// The panels that follow the last stir: the choice of a jar, the label, and the finished slime with its reward.
class FinishPanels {
public:
    /// `jarButton` builds a button with a `CanisterHolder`.
    FinishPanels(Object& mainPanel, Template jarButton) : mainPanel(mainPanel), jarButton(std::move(jarButton)) {}

    /// Hides them all, and forgets the last label.
    void Reset();
    /// Takes the picture that the jars show.
    void RenderSlimeIcon();

    void ShowCanisterSelect();
    void HideCanisterSelect() const;

    /// A new player's first slime gets a label by itself.
    void PrepareLabel() const;
    /// While the label is being typed.
    void OnChangeLabelText(std::string_view label) const;
    /// When it has been entered.
    void OnChangeCreateLabel(std::string_view label) const;
    /// Shows the slime in its jar, and pays for it.
    void OnCreateLabelComplete() const;

private:
    Object& mainPanel;
    Template jarButton;
    TexturePtr slimeIcon;
};

}  // namespace quelmora
