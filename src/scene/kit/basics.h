#pragma once

#include <string>
#include <string_view>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "scene/kit/placement.h"
#include "scene/kit/theme.h"

namespace quelmora {

/// Art is named by its path under content/ui without the ending, such as "currency/coin". A name without a folder,
/// such as "close", is one of the white icons in content/ui/icons. Missing art is logged as an error.
TexturePtr Art(std::string_view art);
inline bool IsIcon(std::string_view art) { return art.find('/') == std::string_view::npos; }

constexpr std::string_view COIN_ART = "currency/coin";
constexpr std::string_view ENERGY_ART = "currency/energy";

/// An empty rectangle.
Object& Node(Object& parent, std::string name, const Placement& placement = Fill());
void Place(Object& object, const Placement& placement);

// Each of the following is one object without children, so its `Text` or `Image` can be adjusted through `Get`.

/// Bold from the size of a heading up.
Object& Label(Object& parent, std::string name, const Placement& placement, std::string text,
              float size = Theme::BODY_TEXT, Color color = Theme::PLUM, TextAlign align = TextAlign::Center);

/// White with a plum outline, which can be read over the slime or a dimmed screen.
Object& Headline(Object& parent, std::string name, const Placement& placement, std::string text,
                 float size = Theme::TITLE_TEXT);

/// As large as fits, keeping its shape. Without `art` it is plain white until the game gives it a texture.
Object& Picture(Object& parent, std::string name, const Placement& placement, std::string_view art = {});

/// A white icon, tinted.
Object& Icon(Object& parent, std::string name, const Placement& placement, std::string_view art,
             Color color = Theme::PLUM);

/// A radius that makes a pill or a disc of any rectangle.
constexpr float FULLY_ROUND = 10000;

/// A flat patch of colour that fingers pass through.
Object& Shape(Object& parent, std::string name, const Placement& placement, Color color, float radius = 0);
Object& Ring(Object& parent, std::string name, const Placement& placement, Color color, float width,
             float radius = FULLY_ROUND);

/// A blurred patch, to lay behind something that shines.
Object& Glow(Object& parent, std::string name, const Placement& placement, Color color, float radius = FULLY_ROUND);

// These three stop fingers.

/// A rounded sheet with a soft shadow.
Object& Card(Object& parent, std::string name, const Placement& placement, Color color = Theme::CREAM,
             float radius = Theme::CARD_RADIUS);

/// Fills its parent with opaque, patterned wrapping paper.
Object& Backdrop(Object& parent, std::string name, Color color = Theme::LAVENDER);

/// Fills its parent and dims what lies behind; with `CLEAR` it only swallows input.
Object& Scrim(Object& parent, std::string name, Color color = Theme::SCRIM);

// These change an object and hand it back: `Hidden(Card(panel, "Tip", Sized(400, 200)))`.

Object& Hidden(Object& object);

/// Its graphic, or an invisible one if it has none, becomes a ray-cast target.
Object& StopsFingers(Object& object);

/// Its image casts the soft shadow of a card.
Object& Raised(Object& object);

}  // namespace quelmora
