/*
 * Turns SDL's events into the game's own and shows the drawn frames. TakeEvents drains SDL's queue
 * through Handle: mouse and touches go to the finger tracker, while keys, text, drops and pastes
 * become events here. All of them gather in one list, which TakeEvents hands over and empties.
 * Positions depend on the pixel size and portrait area from the latest Measure, which runs at
 * construction and after each draining.
 */
#include "platform/desktop/window/desktop_window.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <SDL.h>

namespace quelmora {

namespace {

constexpr glm::ivec2 USUAL_SIZE{540, 1080};
constexpr glm::ivec2 SMALLEST_SIZE{180, 320};
constexpr float SHARE_OF_DISPLAY_HEIGHT = 0.9f;

// Keys without a counterpart give nothing, and HandleKey then sends no event for them.
std::optional<Key> ToKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_1: return Key::Digit1;
        case SDLK_2: return Key::Digit2;
        case SDLK_3: return Key::Digit3;
        case SDLK_c: return Key::C;
        case SDLK_e: return Key::E;
        case SDLK_i: return Key::I;
        case SDLK_t: return Key::T;
        default: return std::nullopt;
    }
}

/// Copies a text that SDL allocated, and frees it.
std::string Adopt(char* text) {
    const std::unique_ptr<char, decltype(&SDL_free)> owned(text, SDL_free);
    return text ? text : "";
}

/// The first word that has a scheme, since a link is often pasted with the message around it.
std::string_view FindLink(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const std::size_t mark = text.find("://");
    if (mark == std::string_view::npos) return {};
    const std::size_t blank = text.find_last_of(BLANKS, mark);
    if (blank != std::string_view::npos) text.remove_prefix(blank + 1);
    return text.substr(0, text.find_first_of(BLANKS));
}

}  // namespace

DesktopWindow::DesktopWindow() : surface(GlSurface::Kind::OnScreen, USUAL_SIZE) {
    // Otherwise SDL would also report touches as mouse events, and one finger would be tracked
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window into focus also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL 2 holds the screen saver off unless told otherwise.
    SDL_EnableScreenSaver();
    // SDL 2 starts with text input on where there is no screen keyboard. Paste relies on this
    // state to tell whether a text is being typed.
    SDL_StopTextInput();
    SuitDisplay();
    SDL_ShowWindow(surface.SdlWindow());
    Measure();
}

void DesktopWindow::SuitDisplay() {
    SDL_Window* window = surface.SdlWindow();
    SDL_SetWindowMinimumSize(window, SMALLEST_SIZE.x, SMALLEST_SIZE.y);

    SDL_Rect room;
    // Without known bounds the window keeps the size and place it has.
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &room) != 0) return;
    const int height = std::max(SMALLEST_SIZE.y, static_cast<int>(room.h * SHARE_OF_DISPLAY_HEIGHT));
    // Multiplies before dividing, as 540 / 1080 alone would be 0 in whole numbers. A room 1000
    // high gives a height of 900 and a width of 450.
    SDL_SetWindowSize(window, height * USUAL_SIZE.x / USUAL_SIZE.y, height);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void DesktopWindow::Measure() {
    pixelSize = surface.PixelSize();
    area = PortraitArea::Within(pixelSize);
}

std::vector<WindowEvent> DesktopWindow::TakeEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    // Measured after draining, so a resize among these events counts for the next frame.
    Measure();

    const bool isNowMinimised = SDL_GetWindowFlags(surface.SdlWindow()) & SDL_WINDOW_MINIMIZED;
    // The exchange stores the new state first, so the event carries it. Nothing is sent while the
    // state stays the same.
    if (std::exchange(isMinimised, isNowMinimised) != isNowMinimised) events.emplace_back(PauseEvent{isMinimised});
    return std::exchange(events, {});
}

void DesktopWindow::Handle(const SDL_Event& event) {
    // Comes before any filtering, so repeated keys and touch pad contacts emit it too, though they
    // may lead to no event.
    if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN || event.type == SDL_KEYDOWN) pressed.Emit();

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL's button events name only the button that changed, so the others held are
            // remembered here. Left and right together make 1 | 4 = 5.
            heldButtons |= SDL_BUTTON(event.button.button);
            return HandleMouse({event.button.x, event.button.y});
        case SDL_MOUSEBUTTONUP:
            heldButtons &= ~SDL_BUTTON(event.button.button);
            return HandleMouse({event.button.x, event.button.y});
        case SDL_MOUSEMOTION: return HandleMouse({event.motion.x, event.motion.y});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a touch pad
            return fingers.OnTouch(event.tfinger.fingerId, ToPixels({event.tfinger.x, event.tfinger.y}),
                                   event.type != SDL_FINGERUP);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event);
        case SDL_DROPFILE:
        case SDL_DROPTEXT: return HandleDrop(event);
        case SDL_TEXTINPUT: return events.push_back(TextEvent{event.text.text});
        case SDL_QUIT: return events.push_back(QuitEvent{});
        default: return;
    }
}

void DesktopWindow::HandleMouse(glm::ivec2 point) {
    glm::ivec2 size;  // in points, which on a dense screen are several pixels
    SDL_GetWindowSize(surface.SdlWindow(), &size.x, &size.y);
    // Half a point is added to aim at the point's middle. In a window 100 points and 200 pixels
    // wide, x = 10 becomes 0.105 and then pixel 21.
    fingers.OnMouse(ToPixels((glm::vec2(point) + 0.5f) / glm::vec2(size)), heldButtons & SDL_BUTTON_LMASK,
                    heldButtons & SDL_BUTTON_RMASK);
}

glm::vec2 DesktopWindow::ToPixels(glm::vec2 fraction) const {
    // Flips the vertical axis, so that y counts up from the bottom. In 400 by 800 pixels, the
    // fraction (0.25, 0.1) becomes (100, 720).
    return glm::vec2(fraction.x, 1 - fraction.y) * glm::vec2(pixelSize);
}

void DesktopWindow::HandleKey(const SDL_Event& event) {
    const SDL_Keysym& symbol = event.key.keysym;
    const bool isDown = event.type == SDL_KEYDOWN;
    // A held key counts once, except that Backspace goes on deleting. This also keeps a held
    // Ctrl+V from pasting repeatedly.
    if (event.key.repeat && symbol.sym != SDLK_BACKSPACE) return;

    if (isDown && symbol.sym == SDLK_v && (symbol.mod & KMOD_CTRL)) Paste();
    if (const std::optional<Key> key = ToKey(symbol.sym)) events.emplace_back(KeyEvent{*key, isDown});
}

void DesktopWindow::HandleDrop(const SDL_Event& event) {
    // SDL leaves the freeing of this text to the receiver, for files and texts alike.
    const std::string dropped = Adopt(event.drop.file);
    // The text decides, not the kind of event: a dropped text that starts with a slash is taken
    // for a path.
    if (dropped.starts_with('/')) return fileDropped.Emit(dropped);
    OpenLink(dropped);
}

void DesktopWindow::Paste() {
    const std::string text = Adopt(SDL_GetClipboardText());
    // While text is being typed the whole clipboard goes in as it is, even if it holds a link.
    if (SDL_IsTextInputActive()) return events.push_back(TextEvent{text});
    OpenLink(text);
}

void DesktopWindow::OpenLink(std::string_view text) {
    const std::string_view link = FindLink(text);
    if (!link.empty()) events.emplace_back(LinkEvent{std::string(link)});
}

void DesktopWindow::SetTextInput(bool isOn) { isOn ? SDL_StartTextInput() : SDL_StopTextInput(); }

void DesktopWindow::SetVerticalSync(bool isOn) { SDL_GL_SetSwapInterval(isOn ? 1 : 0); }

void DesktopWindow::Present() {
    // Needed only where the portrait area doesn't fill the window, and before the swap, which puts
    // the finished picture on screen.
    if (area.size != pixelSize) letterbox.Apply(area);
    SDL_GL_SwapWindow(surface.SdlWindow());
}

bool DesktopWindow::CopyText(const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }

void DesktopWindow::ShowHintInTitle(const std::string& hint) {
    // An empty hint brings back the usual title.
    SDL_SetWindowTitle(surface.SdlWindow(), hint.empty() ? GlSurface::TITLE : hint.c_str());
}

void DesktopWindow::BringToFront() {
    // Raising alone doesn't bring back a minimised window.
    SDL_RestoreWindow(surface.SdlWindow());
    SDL_RaiseWindow(surface.SdlWindow());
}

}  // namespace quelmora
