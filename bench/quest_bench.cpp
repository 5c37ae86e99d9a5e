#include "frame_times.h"
#include "quests/levels/quest_data.h"
#include "support/quest_player.h"

namespace quelmora {

namespace {

/// Every frame from the tap that starts the run's first level to the preview of the one after it.
void QuestLevel(benchmark::State& state) {
    Log::SetConsoleLevel(LogLevel::Error);
    Player player;
    player.Run(fmt::format("set-int OnBoardComplete 1\nset-int QuestCurrentLevel {}", state.range(0)));
    player.Run("frame-times\nwait 2\nscroll-to ListQuestButton");
    const std::size_t skipped = player.FrameMilliseconds().size();
    const ChallengeData level = QuestData::Instance().levels.at(static_cast<std::size_t>(state.range(0)));
    for ([[maybe_unused]] auto turn : state) {
        player.Run("tap ListQuestButton");
        PlayLevel(player, level, level);
        player.Run("until shown ContinueButton\nwait 2\ntap ContinueButton\nwait 1");
    }
    ReportFrameTimes(state, {player.FrameMilliseconds().begin() + skipped, player.FrameMilliseconds().end()});
}
BENCHMARK(QuestLevel)->Arg(1)->Arg(28)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace quelmora
