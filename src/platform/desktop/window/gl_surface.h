#pragma once

#include <glm/vec2.hpp>
#include <memory>

struct SDL_Window;

namespace quelmora {

/// An SDL window with a current OpenGL ES 3.0 context and a depth buffer.
class GlSurface {
public:
    enum class Kind { OnScreen, Offscreen };

    static constexpr const char* TITLE = "Quelmora";

    /// A window on the screen starts hidden. Throws a message for the player when there is no display or no GL.
    GlSurface(Kind kind, glm::ivec2 size);

    SDL_Window* SdlWindow() const { return window.get(); }
    glm::ivec2 PixelSize() const;

private:
    struct VideoDriver {
        explicit VideoDriver(Kind kind);
        VideoDriver(const VideoDriver&) = delete;
        ~VideoDriver();
    };

    VideoDriver driver;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace quelmora
