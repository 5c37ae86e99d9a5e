#pragma once

#include "engine/render/gl/shader_program.h"
#include "engine/ui/draw/draw_list.h"

namespace quelmora {

class GlyphAtlas;

/// Sends draw lists to the graphics device.
class DrawListRenderer {
public:
    DrawListRenderer();
    ~DrawListRenderer();

    void Draw(const DrawList& list, GlyphAtlas& atlas, glm::ivec2 pixelSize);

private:
    void UploadGlyphs(GlyphAtlas& atlas) const;
    void UploadMeshes(const DrawList& list) const;
    void UseInk(Ink ink) const;

    ShaderProgram flat;  ///< most pixels are plain colour, and software GL pays dearly for every texture read
    ShaderProgram textured;
    ShaderProgram piece;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    unsigned glyphTexture = 0;
};

}  // namespace quelmora
