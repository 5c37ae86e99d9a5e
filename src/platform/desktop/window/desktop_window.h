#pragma once

#include "platform/desktop/window/finger_tracker.h"
#include "platform/desktop/window/gl_surface.h"
#include "platform/desktop/window/letterbox.h"
#include "platform/support/signal.h"
#include "platform/window.h"

union SDL_Event;

namespace quelmora {

/// A resizable window whose drawn area stays portrait. Minimising it pauses the game.
class DesktopWindow : public Window {
public:
    DesktopWindow();

    glm::ivec2 Size() const override { return area.size; }
    SafeArea GetSafeArea() const override { return {0, static_cast<float>(area.size.y)}; }

    std::vector<WindowEvent> TakeEvents() override;
    void SetTextInput(bool isOn) override;

    void SetVerticalSync(bool isOn) override;
    void Present() override;

    /// Text that is no link is ignored.
    void OpenLink(std::string_view text);

    bool CopyText(const std::string& text);
    void ShowHintInTitle(const std::string& hint);
    void BringToFront();

    Signal<const std::string&> fileDropped;

    /// A finger, a button or a key went down.
    Signal<> pressed;

private:
    void SuitDisplay();
    void Measure();

    void Handle(const SDL_Event& event);
    void HandleMouse(glm::ivec2 point);
    void HandleKey(const SDL_Event& event);
    void HandleDrop(const SDL_Event& event);
    void Paste();

    /// From fractions of the window, counted from its top left corner.
    glm::vec2 ToPixels(glm::vec2 fraction) const;

    GlSurface surface;
    Letterbox letterbox;
    glm::ivec2 pixelSize{};
    PortraitArea area{};
    std::vector<WindowEvent> events;
    FingerTracker fingers{area, events};
    unsigned heldButtons = 0;
    bool isMinimised = false;
};

}  // namespace quelmora
