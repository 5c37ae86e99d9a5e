#include "engine/audio/audio_source.h"
#include "engine/particles/particle_effect.h"
#include "support/engine_fixture.h"

namespace quelmora {
namespace {

using AudioSourceTest = EngineFixture;
using ParticleEffectTest = EngineFixture;

TEST_F(AudioSourceTest, PlaysForItsClipsLengthAtItsPitchOrLoopsUntilHidden) {
    const auto second = std::make_shared<AudioClip>(AudioClip{"second", {100, std::vector<std::int16_t>(100)}});
    Object& speaker = Root().AddChild("Speaker");
    auto& once = speaker.Add<AudioSource>(second);
    auto& looping = speaker.Add<AudioSource>(second, true);
    once.Play();
    looping.Play();

    RunSeconds(0.5);
    once.pitch = 2;
    RunSeconds(0.15);
    EXPECT_TRUE(once.IsPlaying());
    RunSeconds(0.15);
    EXPECT_FALSE(once.IsPlaying());

    RunSeconds(1);
    EXPECT_TRUE(looping.IsPlaying());
    speaker.SetActive(false);
    EXPECT_FALSE(looping.IsPlaying());
}

TEST_F(ParticleEffectTest, BurstsRepeatAndStayBehindTheirEmitter) {
    Object& emitter = Root().AddChild("Emitter");
    auto& effect = emitter.Add<ParticleEffect>();
    effect.burst = {.count = 4, .repeats = 3, .interval = 0.1f};
    effect.duration = 0.5f;
    effect.startLifetime = 2;
    effect.Play();
    RunFrames();
    EXPECT_EQ(effect.Sprites().size(), 4);

    emitter.localPosition.x = 3;
    RunSeconds(0.6);
    EXPECT_FALSE(effect.IsEmitting());
    ASSERT_EQ(effect.Sprites().size(), 12);
    EXPECT_EQ(effect.Sprites().front().center.x, -3);
    EXPECT_EQ(effect.Sprites().back().center.x, 0);

    RunSeconds(2);
    EXPECT_TRUE(effect.Sprites().empty());
}

TEST_F(ParticleEffectTest, ALoopEmitsAtItsRateUntilStopped) {
    auto& effect = Root().AddChild("Emitter").Add<ParticleEffect>();
    effect.loop = true;
    effect.rate = 10;
    effect.startLifetime = 10;
    effect.Play();
    RunSeconds(2.55);
    effect.Stop();
    RunSeconds(1);
    EXPECT_EQ(effect.Sprites().size(), 25);
}

}  // namespace
}  // namespace quelmora
