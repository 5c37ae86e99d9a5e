/*
 * Moves the finished picture from the window's bottom left corner to its area in two blits, by way
 * of a renderbuffer, and clears the window to the bar colour in between. The detour is needed
 * because the corner and the area can overlap, and the clear would wipe the picture. Every call
 * needs a current GL context, the destructor's included.
 */
#include "platform/desktop/window/letterbox.h"

#include <GLES3/gl3.h>

namespace quelmora {

namespace {

constexpr GLfloat BAR_COLOR[] = {0.16f, 0.11f, 0.25f, 1};

GLuint Binding(GLenum name) {
    GLint bound = 0;
    glGetIntegerv(name, &bound);
    return bound;
}

void Copy(GLuint from, GLuint to, glm::ivec2 size, glm::ivec2 target) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    const glm::ivec2 end = target + size;
    glBlitFramebuffer(0, 0, size.x, size.y, target.x, target.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace

Letterbox::Letterbox() {
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &storage);
}

Letterbox::~Letterbox() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &storage);
}

void Letterbox::Apply(const PortraitArea& area) {
    const GLuint oldRead = Binding(GL_READ_FRAMEBUFFER_BINDING);
    const GLuint oldDraw = Binding(GL_DRAW_FRAMEBUFFER_BINDING);
    const bool wasClipping = glIsEnabled(GL_SCISSOR_TEST);
    // The scissor test would clip the clear and both blits.
    glDisable(GL_SCISSOR_TEST);

    Reserve(area.size);
    Copy(0, framebuffer, area.size, {0, 0});
    // The copy above left `framebuffer` bound for drawing, and the clear must hit the window.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClearBufferfv(GL_COLOR, 0, BAR_COLOR);
    Copy(framebuffer, 0, area.size, area.origin);

    if (wasClipping) glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, oldRead);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, oldDraw);
}

void Letterbox::Reserve(glm::ivec2 size) {
    // The size starts at zero, so the first real size allocates; later calls do so only after a
    // resize.
    if (size == storageSize) return;
    storageSize = size;
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGB8, size.x, size.y);
    // This replaces both the read and the draw binding, so `Apply` saves them before it calls
    // here.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage);
}

}  // namespace quelmora
