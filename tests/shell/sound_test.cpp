/*
 * Plays effects and music on the shell's two managers and lets simulated time pass, reading the
 * results from the audio source, the log and the volume.
 */
#include <algorithm>

#include "shell/sound/audio_manager.h"
#include "shell/sound/music_manager.h"
#include "support/engine_fixture.h"

namespace quelmora {
namespace {

using ShellSoundTest = EngineFixture;

TEST_F(ShellSoundTest, ABusyPoolDropsTheNewEffect) {
    Root().Add<AudioManager>(std::vector<ManagedAudioClip>{{"Complete"}, {"BtnClick"}});
    // Takes up every source while the clips are still playing, so the next effect finds none free.
    for (int i = 0; i < AudioManager::MAX_AUDIO_SOURCES; ++i) PlaySound("Complete");
    std::string warning;
    const Subscription listener = Log::Written().Subscribe([&](LogLevel, std::string_view text) { warning = text; });
    PlaySound("BtnClick");
    EXPECT_EQ(warning, "No available sources to play audio clip: BtnClick");

    // Time for the clips to end; after that the first source can be used again.
    RunSeconds(10);
    PlaySound("BtnClick");
    EXPECT_EQ(Root().Get<AudioSource>().clip->name, "BtnClick");
}

TEST_F(ShellSoundTest, MusicWaitsOutItsDelayThenFadesInAndOut) {
    auto& music = Root().Add<MusicManager>(std::vector<std::string>{"quest-game"}, 0.5f);
    const AudioSource& track = Root().Get<AudioSource>();
    music.FadeTo("quest-game", 4.2f);
    RunSeconds(4.1);
    EXPECT_EQ(track.volume, 0);
    // That makes 4.45 seconds, a quarter of a second past the delay, and the volume has risen to
    // about 0.25.
    RunSeconds(0.35);
    EXPECT_NEAR(track.volume, 0.25, 0.03);

    music.FadeTo("", 0);
    RunFrames();
    EXPECT_NEAR(track.volume, 0.25, 0.04) << "a new fade starts from the volume reached";
    RunSeconds(0.6);
    EXPECT_FALSE(track.IsPlaying());
    EXPECT_EQ(music.TrackId(), "");
}

}  // namespace
}  // namespace quelmora
