/*
 * Provides an offscreen framebuffer with colour and depth. The constructor redirects drawing and
 * the destructor restores what was bound before, so nested targets must end in reverse order; Read
 * needs this one to be bound.
 */
#include "engine/render/gl/render_target.h"

#include <GLES3/gl3.h>

namespace quelmora {

namespace {

// Attaches to whichever framebuffer is bound, so the constructor binds its own first.
GLuint Attach(GLenum attachment, GLenum format, glm::ivec2 size) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

/// Blending onto a transparent ground leaves colours multiplied by their alpha.
void StraightenAlpha(Pixels& pixels) {
    for (Color32& pixel : pixels.data) {
        // Skips a division by zero, and pixels that it wouldn't change.
        if (pixel.a == 0 || pixel.a == 255) continue;
        const Color color = ToColor(pixel);
        // Half-transparent white is stored as (128, 128, 128, 128) and becomes (255, 255, 255,
        // 128).
        pixel = ToColor32((color * (1 / color.a)).WithAlpha(color.a));
    }
}

}  // namespace

RenderTarget::RenderTarget(glm::ivec2 size) : size(size) {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    color = Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
    depth = Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
}

RenderTarget::~RenderTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &color);
    glDeleteRenderbuffers(1, &depth);
}

Pixels RenderTarget::Read() const {
    Pixels pixels(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data.data());
    StraightenAlpha(pixels);
    return pixels;
}

}  // namespace quelmora
