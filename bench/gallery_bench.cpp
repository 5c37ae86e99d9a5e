/*
 * Measures the game with a large collection of slimes and in play. FillCollection copies one
 * packaged slime many times into the player's folder and restarts the game, and the launch and
 * fling benchmarks then go on from there. Each benchmark has a player of its own and drives it by
 * scripts; the fling and play benchmarks also report frame times with a counter of their own.
 */
#include <sys/resource.h>

#include "collection/gallery/gallery_slime_row.h"
#include "collection/gallery/slime_gallery.h"
#include "core/storage/slime_storage.h"
#include "engine/engine.h"
#include "frame_times.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "play/player.h"

namespace quelmora {

namespace {

/// Leaves the game stopped, with that many slimes in its folder.
void FillCollection(Player& player, int count) {
    Log::SetConsoleLevel(LogLevel::Error);
    player.Run("wait 1");
    // Read once and written for each slime: the copies differ only in file name and title, so the
    // count is what changes between runs.
    const Bytes slime = Device().files->Read(SlimeStorage::GetAssetFname("gummy-party"));
    const Bytes icon = Device().files->Read(SlimeStorage::GetAssetIconFname("gummy-party"));
    for (int i = 0; i < count; ++i) {
        // A new UUID for each copy keeps the names apart, so that no copy overwrites another.
        const std::string name = SlimeStorage::CreateUserFname(SlimeStorage::CreateSlimeUUID(), true, false,
                                                               fmt::format("Slime {}", i), "dc");
        Device().files->Write(SlimeStorage::GetPersistentFname(name), slime);
        Device().files->Write(SlimeStorage::GetPersistentIconFname(name), icon);
    }
    player.Run("restart");
}

/// From a new engine to the main scene's first drawn frame. Opening the window is not part of it.
void Launch(benchmark::State& state) {
    Player player;
    FillCollection(player, static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto turn : state) {
        // Only the first turn starts from the stopped game that FillCollection leaves, which is
        // why the benchmark runs a single iteration.
        player.Run("until shown SplashOverlay\nframes 1");
        Renderer::Instance().CaptureScreen();
    }
}
BENCHMARK(Launch)->Arg(0)->Arg(1000)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void FlingThousandSlimes(benchmark::State& state) {
    Player player;
    FillCollection(player, 1000);
    // Frame times are asked for after the wait, so the whole list belongs to the flings and
    // nothing has to be skipped.
    player.Run("wait 2\nframe-times");
    for ([[maybe_unused]] auto turn : state) player.Run("drag 0.5 0.8 0.5 0.4 0.1\nwait 0.5");
    ReportFrameTimes(state, player.FrameMilliseconds());
    // Counts the row objects under the player's tab after the last fling, to compare with the 1000
    // slimes in the folder.
    state.counters["row_views"] = static_cast<double>(
        SlimeGallery::Instance().Tab(GalleryGroup::User).FindDeepChildren<GallerySlimeRow>().size());
}
BENCHMARK(FlingThousandSlimes)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The whole game in play. Run it alone for a true figure of memory, which earlier benchmarks add to.
void PlayScreen(benchmark::State& state) {
    Player player;
    player.Run("set-int OnBoardComplete 1\nwait 1\nframe-times\nscroll-to gummy-party\ntap gummy-party\nwait 1");
    const std::size_t skipped = player.FrameMilliseconds().size();
    for ([[maybe_unused]] auto turn : state) player.Run("stir 10 5");
    ReportFrameTimes(state, {player.FrameMilliseconds().begin() + skipped, player.FrameMilliseconds().end()});
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes, so 512000 becomes 500 MB. It is the highest value since
    // the process began and never falls.
    state.counters["peak_memory_mb"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(PlayScreen)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace quelmora
