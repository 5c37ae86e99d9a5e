#pragma once

#include "engine/scene/game_clock.h"
#include "engine/scene/scene.h"
#include "platform/support/singleton.h"

namespace quelmora {

/// The main loop and the systems that it drives, on the current `Platform`.
class Engine : public Singleton<Engine> {
public:
    Engine();
    ~Engine();

    /// Runs frames until the game or the player quits.
    void Run();

    /// Sleeps until the frame is due; then input, the platform's answers, the scene, layout and drawing.
    /// While the app is paused it only waits for the resume.
    void RunFrame();

    /// The components hear of it at the end of the frame, and the settings are saved.
    void Quit();
    bool HasQuit() const;

    /// Off, a frame does everything but draw.
    bool drawsFrames = true;

    Signal<const std::string&> linkOpened;
};

}  // namespace quelmora
