#pragma once

#include <memory>

#include "platform/support/singleton.h"

namespace quelmora {

class DrawListRenderer;
class Font;
class GlyphAtlas;

/// What all canvases share. It lives for as long as any of them does, and loads nothing before it is needed.
class CanvasSystem : public Singleton<CanvasSystem>, public std::enable_shared_from_this<CanvasSystem> {
public:
    CanvasSystem();
    ~CanvasSystem();

    static std::shared_ptr<CanvasSystem> Share();

    Font& GetFont();
    GlyphAtlas& Atlas();
    DrawListRenderer& GetRenderer();

private:
    std::unique_ptr<Font> font;
    std::unique_ptr<GlyphAtlas> atlas;
    std::unique_ptr<DrawListRenderer> renderer;
};

}  // namespace quelmora
