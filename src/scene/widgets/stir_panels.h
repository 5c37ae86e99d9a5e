#pragma once

#include "creation/stirs/deco_color_panel.h"
#include "scene/widgets/element_buttons.h"

namespace quelmora {

/// The height of the tray at the bottom of the screen that holds a step's choices.
constexpr float TRAY_HEIGHT = 300;

/// A tray with a title, which slides in when it is shown. It starts hidden. An `ElementList` fits in at y = 8.
Object& ChoiceTray(Object& parent, std::string name, std::string titleName, std::string title);

/// "StirSlimePanel", with its titles and its bar. It starts hidden.
Object& StirPanel(Object& parent);

/// "ActionsPanel", with an `ActionBanner`. It starts hidden.
Object& ActionsPanel(Object& parent);

/// A `DecoColorPanel` that covers its parent, with an empty list "ChildColorScollRect" and the buttons
/// "ChildColorDoneButton" and "ChildColorCancelButton". It starts hidden.
Object& DecoColorTray(Object& parent, std::string name, DecoColorPanel::PreviewScale previewScale,
                      DecoColorPanel::FadeAim fadeAim, ClickHandler onDone, ClickHandler onCancel);

/// The particles and sounds that the stirs use, under the slime.
void BuildStirEffects(Object& slime);

}  // namespace quelmora
