#include "collection/social/share_image.h"
#include "frame_times.h"
#include "platform/support/log.h"
#include "play/player.h"

namespace quelmora {

namespace {

/// How much longer than a frame of play the slowest of the frames takes that draw and write the share image.
void ShareImageAddedToFrame(benchmark::State& state) {
    constexpr int FRAMES = 5;
    Player player;
    Log::SetConsoleLevel(LogLevel::Error);
    player.Run("set-int OnBoardComplete 1\nwait 1\nscroll-to gummy-party\ntap gummy-party\nwait 1\nframe-times");
    const auto nextFrames = [&] {
        player.Run(fmt::format("frames {}", FRAMES));
        std::vector<double> times(player.FrameMilliseconds().end() - FRAMES, player.FrameMilliseconds().end());
        std::ranges::sort(times);
        return times;
    };

    std::vector<double> added;
    for ([[maybe_unused]] auto turn : state) {
        const double usual = nextFrames()[FRAMES / 2];
        ShareImage::Instance().MarkStale();
        ShareImage::Instance().Refresh();
        added.push_back(nextFrames().back() - usual);
        if (!ShareImage::Instance().IsReady()) state.SkipWithError("The image was not written");
    }
    ReportFrameTimes(state, added);
}
BENCHMARK(ShareImageAddedToFrame)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace quelmora
