/*
 * Uploads a draw list and issues one draw call for each batch. Draw first sends new glyphs and all
 * geometry, then sets up the three shader programs, and lastly walks through the batches, choosing
 * program, texture and scissor for each. The vertex array set up in the constructor remembers the
 * vertex layout, so a frame only refills the buffers. Creating, using and destroying the renderer
 * all need the GL context to be current.
 */
#include "engine/ui/draw/draw_list_renderer.h"

#include <cstddef>

#include <GLES3/gl3.h>

#include "engine/render/texture.h"
#include "engine/ui/typeset/glyph_atlas.h"

namespace quelmora {

namespace {

// Positions arrive in pixels from the lower left corner. On a screen 1080 wide, 0 maps to -1, 540
// to 0 and 1080 to 1.
constexpr std::string_view VERTEX_SHADER = R"(
    layout(location = 0) in vec2 position;
    layout(location = 1) in vec2 vertexUv;
    layout(location = 2) in vec4 vertexColor;
    uniform vec2 pixelSize;
    out vec2 uv;
    out vec4 color;
    void main() {
        uv = vertexUv;
        color = vertexColor;
        gl_Position = vec4(position / pixelSize * 2.0 - 1.0, 0, 1);
    })";

constexpr std::string_view FLAT_SHADER = R"(
    in vec4 color;
    out vec4 result;
    void main() { result = color; })";

// Serves glyphs as well: their texture reads as white with the coverage as alpha, so the product
// is the vertex colour, faded by coverage. It has a single level, so the bias matters for pictures
// only.
constexpr std::string_view TEXTURED_SHADER = R"(
    in vec2 uv;
    in vec4 color;
    uniform sampler2D ink;
    out vec4 result;
    const float SHARPER = -0.5;  // so that the level which is read is never smaller than what is drawn
    void main() { result = texture(ink, uv, SHARPER) * color; })";

// The tint of content/shaders/piece.frag, with the vertex colour's alpha for a fade.
constexpr std::string_view PIECE_SHADER = R"(
    in vec2 uv;
    in vec4 color;
    uniform sampler2D ink;
    out vec4 result;
    const float SHARPER = -0.5;
    const float FULL_TINT_GREY = 0.86;
    const float OWN_COLOR_GAIN = 8.0;
    void main() {
        vec4 texel = texture(ink, uv, SHARPER);
        float grey = min(texel.r, min(texel.g, texel.b));
        float chroma = max(texel.r, max(texel.g, texel.b)) - grey;
        float light = min(grey / FULL_TINT_GREY, 1.0);
        vec3 tinted = color.rgb * light * (light + (1.0 - light) * 1.5 * color.rgb);
        float highlight = (grey - FULL_TINT_GREY) / (1.0 - FULL_TINT_GREY);
        float kept = min(max(chroma * OWN_COLOR_GAIN, max(highlight, 0.0)), 1.0);
        result = vec4(mix(tinted, texel.rgb, kept), texel.a * color.a);
    })";

/// GL takes an offset into a buffer as a pointer.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

void DescribeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Any type but float is normalised, so a colour byte of 255 reaches the shader as 1. The call
    // records the buffer bound to GL_ARRAY_BUFFER at this moment, so the vertex buffer has to be
    // bound before it.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(UiVertex), BufferOffset(offset));
}

template <class Element>
void FillBuffer(GLenum target, GLuint buffer, const std::vector<Element>& elements) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(elements.size() * sizeof(Element)), elements.data(), GL_STREAM_DRAW);
}

/// One channel, which reads as the alpha of white.
GLuint CreateGlyphTexture() {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, GlyphAtlas::SIDE, GlyphAtlas::SIDE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    return texture;
}

void Scissor(const Rect& clip) {
    const glm::ivec2 min = glm::round(clip.min);
    // Rounds the corners and not the size, so that adjoining clips share an edge. From 10.4 to
    // 20.6 gives 10 to 21, which is 11 pixels, where the rounded size would be 10. The clip must
    // not be inverted, since GL rejects a negative size.
    const glm::ivec2 size = glm::ivec2(glm::round(clip.max)) - min;
    glScissor(min.x, min.y, size.x, size.y);
}

}  // namespace

DrawListRenderer::DrawListRenderer()
    : flat("FlatInterface", VERTEX_SHADER, FLAT_SHADER),
      textured("TexturedInterface", VERTEX_SHADER, TEXTURED_SHADER),
      piece("PieceInterface", VERTEX_SHADER, PIECE_SHADER),
      glyphTexture(CreateGlyphTexture()) {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(UiVertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(UiVertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(UiVertex, color));
}

DrawListRenderer::~DrawListRenderer() {
    glDeleteTextures(1, &glyphTexture);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

void DrawListRenderer::Draw(const DrawList& list, GlyphAtlas& atlas, glm::ivec2 pixelSize) {
    // Has to follow the painting of the list, which is what asks for glyphs. It also selects
    // texture unit 0, on which UseInk binds the glyph texture.
    UploadGlyphs(atlas);
    UploadMeshes(list);
    for (const ShaderProgram* program : {&flat, &textured, &piece}) {
        program->Use();
        // Uniforms belong to their program, so each of the three needs the size before the batches
        // switch between them.
        program->Set("pixelSize", Vec2(pixelSize));
    }

    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    // Counts the indices of the batches already drawn. Batches of 6 and 12 indices start at bytes
    // 0 and 24; this relies on UploadMeshes joining them in the same order.
    std::size_t drawn = 0;
    for (const DrawList::Batch& batch : list.Batches()) {
        UseInk(batch.ink);
        Scissor(batch.clip);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT,
                       BufferOffset(drawn * sizeof(std::uint32_t)));
        drawn += batch.indices.size();
    }
    // Left on, it would cut off later drawing and clearing at the last batch's clip.
    glDisable(GL_SCISSOR_TEST);
}

void DrawListRenderer::UploadGlyphs(GlyphAtlas& atlas) const {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, glyphTexture);
    // Glyph rows are packed tightly. With GL's default alignment of 4, a bitmap 5 wide would be
    // read as if its rows took 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (const auto& [place, bitmap] : atlas.TakeUploads()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, place.x, place.y, bitmap.size.x, bitmap.size.y, GL_RED, GL_UNSIGNED_BYTE,
                        bitmap.coverage.data());
    }
}

void DrawListRenderer::UploadMeshes(const DrawList& list) const {
    std::vector<std::uint32_t> indices;
    for (const DrawList::Batch& batch : list.Batches()) {
        indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
    }
    // Bound before the buffers are filled, because the index buffer's binding is stored in the
    // vertex array; otherwise it would end up in whichever one was bound.
    glBindVertexArray(vertexArray);
    FillBuffer(GL_ARRAY_BUFFER, vertexBuffer, list.Vertices());
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, indices);
}

// The piece tint takes precedence, then any ink with a texture; the rest is flat. The piece shader
// tints grey texels and keeps the picture's own colour where the channels differ by an eighth or
// more.
void DrawListRenderer::UseInk(Ink ink) const {
    (ink.tintsLikeAPiece ? piece : ink.picture || ink.isGlyphs ? textured : flat).Use();
    if (ink.isGlyphs) glBindTexture(GL_TEXTURE_2D, glyphTexture);
    if (ink.picture) ink.picture->Bind(0, Texture::Filter::NearestMipmap);
}

}  // namespace quelmora
