#include "platform/desktop/window/problem_window.h"

#include <algorithm>

#include <SDL.h>
#include <fmt/core.h>

#include "platform/desktop/window/gl_surface.h"

namespace quelmora {

namespace {

constexpr std::size_t WIDTH = 60;  // characters; the window's font draws them narrow enough for a small screen

bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    for (const char byte : text) count += StartsCharacter(byte) ? 1 : 0;
    return count;
}

/// The bytes of the first `count` characters of the text.
std::size_t PrefixSize(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t started = 0; at < text.size(); ++at) {
        if (StartsCharacter(text[at]) && started++ == count) break;
    }
    return at;
}

/// Where to break a word that is longer than a line: after the last "/" of the line's second half, if there is one.
std::size_t PieceSize(std::string_view word, std::size_t width) {
    const std::size_t whole = PrefixSize(word, width);
    const std::size_t slash = word.substr(0, whole).rfind('/');
    return slash != std::string_view::npos && slash + 1 > PrefixSize(word, width / 2) ? slash + 1 : whole;
}

}  // namespace

std::string BreakLines(std::string_view text, std::size_t width) {
    width = std::max<std::size_t>(width, 1);
    std::string broken;
    std::size_t used = 0;  // characters on the last line
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t end = std::min(text.find_first_of(" \n", at), text.size());
        std::string_view word = text.substr(at, end - at);
        const std::size_t length = CountCharacters(word);
        if (at > 0) {
            const bool fits = text[at - 1] == ' ' && used + 1 + length <= width;
            broken += fits ? ' ' : '\n';
            used = fits ? used + 1 : 0;
        }
        // A word that is too long for a line begins on one of its own.
        while (CountCharacters(word) > width) {
            const std::size_t piece = PieceSize(word, width);
            broken.append(word.substr(0, piece)).push_back('\n');
            word.remove_prefix(piece);
        }
        broken += word;
        used += CountCharacters(word);
        at = end + 1;
    }
    return broken;
}

void ShowProblem(const std::string& text) {
    fmt::print(stderr, "{}\n", text);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, GlSurface::TITLE, BreakLines(text, WIDTH).c_str(), nullptr);
}

}  // namespace quelmora
