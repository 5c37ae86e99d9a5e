#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "app/start_up/shader_warm_up.h"
#include "core/storage/slime_storage.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "fast_fingers.h"
#include "frame_times.h"
#include "platform/files.h"
#include "platform/support/log.h"
#include "play/device/scripted_device.h"
#include "slime/slime_rig.h"
#include "slime/slimer.h"

namespace quelmora {
namespace {

/// The slime alone on a screen of 540 by 1080.
class Stage {
public:
    Stage() {
        Log::SetConsoleLevel(LogLevel::Error);
        SetTargetFrameRate(30);
    }

    /// Does `work` and then runs a frame, until its last pixel is drawn.
    template <class Work>
    void TimeFrame(Work work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        engine.RunFrame();
        glFinish();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    ScriptedDevice device;
    Engine engine;
    Slimer& slimer = Instantiate(BuildSlime, Scene::Instance().Root()).Get<Slimer>();
    std::vector<double> milliseconds;
};

/// Five fast fingers on the default slime with 2,000 pieces.
void SlimeFrame(benchmark::State& state) {
    constexpr int FINGERS = 5;
    constexpr int WARM_UP_FRAMES = 10;
    Stage stage;
    SlimeData record = SlimeStorage::GetSlimeData(DEFAULT_SLIME_NAME);
    record.decoData = SlimeStorage::GetSlimeData("__deco_foam").decoData;
    record.decoData.at(0).childCount = 2000;
    stage.slimer.Apply(record);

    int frame = 0;
    const auto moveFingers = [&] {
        const auto phase = frame == 0 ? TouchEvent::Phase::Down : TouchEvent::Phase::Move;
        for (int finger = 0; finger < FINGERS; ++finger) {
            stage.device.Push(TouchEvent{phase, finger, MainCamera().WorldToScreen({FastFinger(finger, frame), 0})});
        }
        ++frame;
    };
    while (frame < WARM_UP_FRAMES) stage.TimeFrame(moveFingers);
    stage.milliseconds.clear();

    for ([[maybe_unused]] auto turn : state) stage.TimeFrame(moveFingers);
    ReportFrameTimes(state, stage.milliseconds);
}
BENCHMARK(SlimeFrame)->Iterations(500)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The frame in which the slime changes, to each built-in slime in turn: reading, re-tinting, placing and drawing.
void SlimeChange(benchmark::State& state) {
    Stage stage;
    std::vector<std::string> names;
    for (const std::string& file :
         Device().files->List(Device().files->PackagedFolder() + std::string(SlimeStorage::SLIME_PATH))) {
        names.push_back(std::filesystem::path(file).stem());
    }
    const auto change = [&] { stage.slimer.Load(names[stage.milliseconds.size() % names.size()]); };

    // The game has its shaders compiled behind the splash, so the first round meets each slime as a player first does.
    stage.slimer.GetObject().Add<ShaderWarmUp>();
    stage.engine.RunFrame();  // the warm-up waits a frame before its first shader
    do stage.engine.RunFrame();
    while (Renderer::Instance().materialToWarmUp);

    while (stage.milliseconds.size() < names.size()) stage.TimeFrame(change);
    state.counters["first_round_worst_ms"] = std::ranges::max(stage.milliseconds);
    stage.milliseconds.clear();

    for ([[maybe_unused]] auto turn : state) stage.TimeFrame(change);
    ReportFrameTimes(state, stage.milliseconds);
}
BENCHMARK(SlimeChange)->Iterations(100)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quelmora
