#pragma once

#include "engine/math/color.h"

namespace quelmora {

/// The colours of a glossy surface and of what is written on it.
struct Flavor {
    Color top;
    Color bottom;
    Color lip;  ///< the edge that shows under it
    Color ink;
};

/// A sweet shop. Sizes are canvas units, of which the screen is at least 640 wide and 1136 high.
namespace Theme {

// For text on any of the grounds; all of them reach a contrast of 4.5:1 there.
constexpr Color PLUM = Color::Rgb(0x4A2260);
constexpr Color SOFT_PLUM = Color::Rgb(0x6D4A87);
constexpr Color BERRY = Color::Rgb(0xA81E62);
constexpr Color GRAPE_INK = Color::Rgb(0x6C3BC4);  ///< the brand's colour for titles

// Grounds.
constexpr Color CREAM = Color::Rgb(0xFFF9F0);
constexpr Color LAVENDER = Color::Rgb(0xE6D7FF);
constexpr Color BLUSH = Color::Rgb(0xFFDCEB);
constexpr Color WELL = Color::Rgb(0xF1E6F8);  ///< a hollow in a card

// Accents, for shapes and not for text.
constexpr Color MINT = Color::Rgb(0x56DDAE);
constexpr Color CORAL = Color::Rgb(0xFF8C8C);
constexpr Color GOLD = Color::Rgb(0xFFC53D);
constexpr Color PINK = Color::Rgb(0xFF9BCD);
constexpr Color SKY = Color::Rgb(0x74C8FF);
constexpr Color GRAPE = Color::Rgb(0x7A45CC);

constexpr Color SHADOW = Color::Rgb(0x45196B, 0.26f);
constexpr Color SCRIM = Color::Rgb(0x2E1245, 0.62f);  ///< dims what lies behind a dialog

// The narrowest screen and the shortest; a wider or taller one shows more of the ground.
constexpr float SCREEN_WIDTH = 640;
constexpr float SCREEN_HEIGHT = 1136;

// Type sizes.
constexpr float HUGE_TEXT = 64;
constexpr float TITLE_TEXT = 44;
constexpr float HEADING_TEXT = 36;
constexpr float BODY_TEXT = 28;
constexpr float SMALL_TEXT = 22;

constexpr float MARGIN = 24;  ///< from the edge of the screen or of a card
constexpr float GAP = 16;     ///< between neighbours
constexpr float CARD_RADIUS = 32;
constexpr float TOUCH_SIZE = 76;
constexpr float BUTTON_HEIGHT = 88;

}  // namespace Theme

namespace Flavors {

constexpr Flavor YES{Color::Rgb(0x9AF5D2), Theme::MINT, Color::Rgb(0x27A97F), Theme::PLUM};
constexpr Flavor NO{Color::Rgb(0xFFB9AE), Theme::CORAL, Color::Rgb(0xD95468), Theme::PLUM};
constexpr Flavor GOLD{Color::Rgb(0xFFE88C), Theme::GOLD, Color::Rgb(0xDB8D1A), Theme::PLUM};
constexpr Flavor PLAIN{WHITE, Color::Rgb(0xF3E9FF), Color::Rgb(0xA784DB), Theme::PLUM};
constexpr Flavor PINK{Color::Rgb(0xFFC9E5), Theme::PINK, Color::Rgb(0xDB5C9F), Theme::PLUM};
constexpr Flavor SKY{Color::Rgb(0xB2E6FF), Theme::SKY, Color::Rgb(0x3D90D6), Theme::PLUM};
constexpr Flavor GRAPE{Color::Rgb(0x8A55DC), Color::Rgb(0x6F3BC2), Color::Rgb(0x4B238F), WHITE};

}  // namespace Flavors

}  // namespace quelmora
