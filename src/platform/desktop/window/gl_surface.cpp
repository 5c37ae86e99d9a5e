/*
 * Starts SDL's video driver, then opens a window, then an OpenGL ES 3.0 context in it, and throws
 * at the first step that fails. The members are declared in that order and so destroyed in
 * reverse: context, window, driver. If a later step throws, the members already built are still
 * released.
 */
#include "platform/desktop/window/gl_surface.h"

#include <stdexcept>
#include <string_view>

#include <SDL.h>
#include <fmt/core.h>

namespace quelmora {

namespace {

[[noreturn]] void Fail(std::string_view need) {
    throw std::runtime_error(fmt::format("Quelmora needs {} ({})", need, SDL_GetError()));
}

/// With no display, SDL falls back on a driver that shows nothing.
bool FellBackOnBlindDriver() {
    // A set hint means the driver was chosen on purpose, so even a blind one is accepted.
    // `Kind::Offscreen` passes this way, for it sets the hint before SDL starts.
    const std::string_view name = SDL_GetCurrentVideoDriver();
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (name == "offscreen" || name == "dummy" || name == "evdev");
}

}  // namespace

GlSurface::VideoDriver::VideoDriver(Kind kind) {
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody would read the quit event
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("a display");
    if (FellBackOnBlindDriver()) {
        // The destructor doesn't run for an object whose constructor throws, so the subsystem is
        // shut down by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("Quelmora needs a display, and found neither X11 nor Wayland");
    }
}

GlSurface::VideoDriver::~VideoDriver() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

GlSurface::GlSurface(Kind kind, glm::ivec2 size)
    : driver(kind), window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    // SDL reads these attributes when it creates the window and the context, so they come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (kind == Kind::OnScreen) flags |= SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window.reset(SDL_CreateWindow(TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
    // Without a window the context stays null, so the one check below catches both failures while
    // SDL still holds the error text.
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) Fail("OpenGL ES 3.0");
}

glm::ivec2 GlSurface::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return size;
}

}  // namespace quelmora
