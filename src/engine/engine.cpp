/*
 * Runs the game frame by frame. A frame waits for its time, sorts the window's events, then either
 * plays or, while paused, only polls the platform. Pausing and links are handled while the events
 * are sorted; quitting only sets a flag there, and is finished at the end of the frame.
 */
#include "engine/engine.h"

#include <utility>

#include "engine/ui/canvas.h"
#include "engine/ui/raycast.h"
#include "platform/platform.h"
#include "platform/settings_store.h"

namespace quelmora {

namespace {

void LayOutCanvases() {
    for (Canvas* canvas : FindCanvases()) Guarded([canvas] { canvas->UpdateLayout(); });
}

}  // namespace

Engine::Engine() : pacer(*Device().clock) {}

void Engine::Run() {
    while (!hasQuit) RunFrame();
}

void Engine::RunFrame() {
    if (hasQuit) return;
    // Read before the events are taken, since they may end the pause.
    const bool wasPaused = isPaused;
    const double seconds = pacer.WaitForFrame(clock.targetFrameRate);
    const std::vector<WindowEvent> events = TakeInputEvents();

    if (isPaused) {
        Device().Poll();  // notifications fall due while the app is away
    } else {
        // The measured time would include the pause, so the first frame after it counts as one
        // regular frame: 1/60 second at a target of 60.
        Play(wasPaused ? 1.0 / clock.targetFrameRate : seconds, events);
    }
    if (isQuitting) FinishQuitting();
}

// Handles the app's life on the way, and drops the input that a pause has overtaken.
std::vector<WindowEvent> Engine::TakeInputEvents() {
    std::vector<WindowEvent> events;
    for (WindowEvent& event : Device().window->TakeEvents()) {
        if (const auto* pause = std::get_if<PauseEvent>(&event)) {
            SetPaused(pause->isPaused);
        } else if (const auto* link = std::get_if<LinkEvent>(&event)) {
            waitingLinks.push_back(link->url);
        } else if (std::holds_alternative<QuitEvent>(event)) {
            Quit();
        } else {
            events.push_back(std::move(event));
        }
        // Checked after each event, so a pause also drops the input queued before it, while input
        // that follows a resume in the same batch is kept.
        if (isPaused) events.clear();
    }
    return events;
}

void Engine::SetPaused(bool isNowPaused) {
    // A repeated pause or resume changes nothing and notifies nobody.
    if (std::exchange(isPaused, isNowPaused) == isNowPaused) return;
    if (isPaused) {
        pointers.CancelAll();
        // The lifted fingers are only queued here; BeginFrame applies them in the first frame
        // after the resume.
        input.ReleaseAll();
        scene.NotifyPause(true);
        Device().SetPaused(true);
        Guarded([] { Settings().Save(); });
    } else {
        Device().SetPaused(false);
        scene.NotifyPause(false);
    }
}

void Engine::Play(double seconds, const std::vector<WindowEvent>& events) {
    clock.Tick(seconds);
    input.BeginFrame(events);
    pointers.Dispatch(input.fingers);
    Device().Poll();
    scene.Update();
    AnnounceLinks();
    LayOutCanvases();

    // Read once, so that drawing and presenting agree even if the flag changes in between.
    const bool draws = drawsFrames;
    if (draws) Guarded([this] { renderer.DrawFrame(); });
    scene.EndFrame();
    if (draws) Device().window->Present();
}

void Engine::AnnounceLinks() {
    if (!linkOpened.HasListeners()) return;
    // The list is emptied before the first listener runs, so each link is announced once.
    for (const std::string& url : std::exchange(waitingLinks, {})) Guarded([&] { linkOpened.Emit(url); });
}

void Engine::FinishQuitting() {
    hasQuit = true;
    scene.NotifyQuit();
    Guarded([] { Settings().Save(); });
}

}  // namespace quelmora
