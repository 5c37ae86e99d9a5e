/*
 * Hands out one shared system and creates its parts on first use; asking for the atlas also loads
 * the font.
 */
#include "engine/ui/draw/canvas_system.h"

#include "engine/ui/draw/draw_list_renderer.h"
#include "engine/ui/typeset/glyph_atlas.h"

namespace quelmora {

// Defined here because the header only declares the parts' types, and unique_ptr needs them
// complete to delete them.
CanvasSystem::CanvasSystem() = default;
CanvasSystem::~CanvasSystem() = default;

std::shared_ptr<CanvasSystem> CanvasSystem::Share() {
    return Exists() ? Instance().shared_from_this() : std::make_shared<CanvasSystem>();
}

Font& CanvasSystem::GetFont() {
    if (!font) font = Font::LoadPackaged();
    return *font;
}

GlyphAtlas& CanvasSystem::Atlas() {
    if (!atlas) atlas = std::make_unique<GlyphAtlas>(GetFont());
    return *atlas;
}

DrawListRenderer& CanvasSystem::GetRenderer() {
    if (!renderer) renderer = std::make_unique<DrawListRenderer>();
    return *renderer;
}

}  // namespace quelmora
