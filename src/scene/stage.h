#pragma once

#include "engine/scene/object.h"

namespace quelmora {

class MustInit;

/// Where the parts of the main scene put what they build. Components are created and started in the order in which
/// they are added, so a part builds its panels first and adds their manager last.
struct Stage {
    /// The info bar, which screens leave room for.
    static constexpr float INFO_BAR_HEIGHT = 110;

    /// The main menu, which the three screens leave room for.
    static constexpr float MENU_HEIGHT = 132;

    Object& root;
    Object& slime;     ///< also carries the activities that borrow the slime
    Object& managers;  ///< for components that need no object of their own
    MustInit& mustInit;

    // Layers of the canvas, from the back.
    Object& screens;  ///< the three screens and the activities
    Object& menu;
    Object& overlays;  ///< panels that cover a screen and the menu
    Object& infoBar;
    Object& dialogs;  ///< closed by every change of slime; hidden at first
    Object& topmost;
};

}  // namespace quelmora
