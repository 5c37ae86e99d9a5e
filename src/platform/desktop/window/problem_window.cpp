#include "platform/desktop/window/problem_window.h"

#include <algorithm>

#include <SDL.h>
#include <fmt/core.h>

#include "platform/desktop/window/gl_surface.h"

namespace quelmora {

namespace {

/// The message window breaks no line of its own, and a long folder would run off a small screen.
std::string BreakLines(const std::string& text) {
    constexpr std::size_t WIDTH = 60;
    std::string broken;
    std::size_t lineStart = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        if (end - lineStart > WIDTH && at > lineStart) {
            broken.back() = '\n';
            lineStart = at;
        }
        broken.append(text, at, end + 1 - at);
        at = end + 1;
    }
    return broken;
}

}  // namespace

void ShowProblem(const std::string& text) {
    fmt::print(stderr, "{}\n", text);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, GlSurface::TITLE, BreakLines(text).c_str(), nullptr);
}

}  // namespace quelmora
