#pragma once

#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/frame_pacer.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_clock.h"
#include "engine/scene/scene.h"
#include "engine/ui/pointer_events.h"
#include "platform/support/singleton.h"

namespace quelmora {

/// The main loop and the systems that it drives, on the current `Platform`.
class Engine : public Singleton<Engine> {
public:
    Engine();

    /// Runs frames until the game or the player quits.
    void Run();

    /// Sleeps until the frame is due; then input, the platform's answers, the scene, layout and drawing.
    /// While the app is paused it only waits for the resume.
    void RunFrame();

    /// The components hear of it at the end of the frame, and the settings are saved.
    void Quit() { isQuitting = true; }
    bool HasQuit() const { return hasQuit; }
    bool IsPaused() const { return isPaused; }

    /// Off, a frame does everything but draw.
    bool drawsFrames = true;

    /// A link waits until this has a listener and the app is running.
    Signal<const std::string&> linkOpened;

private:
    std::vector<WindowEvent> TakeInputEvents();
    void SetPaused(bool isNowPaused);
    void Play(double seconds, const std::vector<WindowEvent>& events);
    void AnnounceLinks();
    void FinishQuitting();

    FramePacer pacer;
    std::vector<std::string> waitingLinks;
    bool isPaused = false;
    bool isQuitting = false;
    bool hasQuit = false;

    // Each may use those above it, to its very end.
    GameClock clock;
    Assets assets;
    Renderer renderer;
    Input input;
    PointerEvents pointers;
    Scene scene;
};

}  // namespace quelmora
