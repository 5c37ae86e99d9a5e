#pragma once

#include "scene/kit/kit.h"

namespace quelmora {

// What the fun screens share.

/// The part of a fun screen that no notch or system bar covers, for the controls. Dimming dialogs stay outside it.
Object& SafeArea(Object& screen);

/// The cross in the top left corner of a screen's safe area.
Object& CloseButton(Object& safeArea, std::string name, ClickHandler onClick = {});

/// The colours offered for guessing and painting.
namespace FunPaints {

constexpr Color RED = Color::Rgb(0xF0403C);
constexpr Color ORANGE = Color::Rgb(0xFF9430);
constexpr Color YELLOW = Color::Rgb(0xFFDE38);
constexpr Color GREEN = Color::Rgb(0x4CD64A);
constexpr Color TURQUOISE = Color::Rgb(0x2ED8D0);
constexpr Color BLUE = Color::Rgb(0x3C78F5);
constexpr Color PURPLE = Color::Rgb(0x9A48F0);
constexpr Color PINK = Color::Rgb(0xFF58BE);
constexpr Color BROWN = Color::Rgb(0x55331E);
constexpr Color BLACK = Color::Rgb(0x1E1A22);

}  // namespace FunPaints

}  // namespace quelmora
