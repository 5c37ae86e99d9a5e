/*
 * Runs the engine frame by frame on the scripted device, which outlives each engine that `Start`
 * makes and `Stop` drops. The waits all loop over `RunFrame` and measure time by the device's
 * clock, while frame timing uses the real one. `Start` has to come before any frame, since
 * `RunFrame` uses the engine without a check.
 */
#include "play/hosted_game.h"

#include <chrono>

#include <GLES3/gl3.h>

#include "engine/engine.h"
#include "play/script_error.h"

namespace quelmora {

namespace {

double Now() { return Device().clock->RealTime(); }

}  // namespace

HostedGame::HostedGame(DeviceOptions options, Starter starter)
    : device(std::move(options)), starter(std::move(starter)) {}

// Defined here because `unique_ptr` needs the complete `Engine` to delete it, and the header only
// declares it.
HostedGame::~HostedGame() = default;

bool HostedGame::IsPaused() const { return engine && engine->IsPaused(); }

bool HostedGame::HasQuit() const { return engine && engine->HasQuit(); }

void HostedGame::Start() {
    if (engine) return;
    engine = std::make_unique<Engine>();
    starter(*engine);
    RunFrames(2);  // a scene is loaded at the end of a frame
}

void HostedGame::Stop() {
    if (!engine) return;
    // A game that has quit takes no further frame: `Send` would throw.
    if (!HasQuit()) Send(QuitEvent{});
    engine.reset();
    device.answers.tappedNotification.reset();
    device.Restart();
}

void HostedGame::SetPaused(bool isPaused) {
    // Asking for the present state runs no frame.
    if (isPaused != IsPaused()) Send(PauseEvent{isPaused});
}

void HostedGame::Send(WindowEvent event) {
    device.Push(std::move(event));
    RunFrame();
}

void HostedGame::RunFrame() {
    if (HasQuit()) Fail("the game has quit");
    const auto start = std::chrono::steady_clock::now();
    engine->drawsFrames = isTiming;
    engine->RunFrame();
    if (!isTiming || IsPaused()) return;

    glFinish();  // with no screen to show it on, nothing else waits for the drawing
    const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
    frameMilliseconds.push_back(taken.count());
}

void HostedGame::RunFrames(int count) {
    for (int i = 0; i < count && !HasQuit(); ++i) RunFrame();
}

void HostedGame::RunFor(double seconds, const std::function<void()>& beforeFrame) {
    // Summed frame times can fall just short of the end and cost an extra frame: ten steps of 0.1
    // add up to 0.9999999999999999, not 1.
    constexpr double ROUNDING = 1e-6;
    const double end = Now() + seconds - ROUNDING;
    while (Now() < end && !HasQuit()) {
        beforeFrame();
        RunFrame();
    }
}

void HostedGame::RunUntil(const std::function<bool()>& isDone, const std::function<void()>& beforeFrame) {
    constexpr double PATIENCE = 120;
    const double end = Now() + PATIENCE;
    while (!isDone()) {
        // A game that quits ends the wait too, as `RunFrame` then throws.
        if (Now() >= end) Fail("still waiting after {} s", PATIENCE);
        beforeFrame();
        RunFrame();
    }
}

}  // namespace quelmora
