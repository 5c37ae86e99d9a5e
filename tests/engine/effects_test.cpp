/*
 * Runs sounds and particle effects over simulated time and checks how long they last and what they
 * show. Sources and effects are added to scene objects, started with Play and advanced by running
 * frames. Particles are inspected as a list of sprites and, in the last test, as pixels of the
 * captured screen. Times are chosen to fall clear of the boundaries, so the frame step does not
 * decide the outcome.
 */
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_effect.h"
#include "engine/particles/particle_painters.h"
#include "engine/render/renderer.h"
#include "support/engine_fixture.h"

namespace quelmora {
namespace {

using AudioSourceTest = EngineFixture;
using ParticleEffectTest = EngineFixture;

TEST_F(AudioSourceTest, PlaysForItsClipsLengthAtItsPitchOrLoopsUntilHidden) {
    // 100 samples at a rate of 100 make one second.
    const auto second = std::make_shared<AudioClip>(AudioClip{"second", {100, std::vector<std::int16_t>(100)}});
    Object& speaker = Root().AddChild("Speaker");
    auto& once = speaker.Add<AudioSource>(second);
    auto& looping = speaker.Add<AudioSource>(second, true);
    once.Play();
    looping.Play();

    RunSeconds(0.5);
    // Half the clip is left and now passes at double speed: 0.15 seconds bring it to 0.8, another
    // 0.15 to 1.1, past the end.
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
    // Bursts of 4 come at 0, 0.1 and 0.2 seconds, 12 particles in all.
    effect.burst = {.count = 4, .repeats = 3, .interval = 0.1f};
    effect.duration = 0.5f;
    effect.startLifetime = 2;
    effect.Play();
    RunFrames();
    EXPECT_EQ(effect.Sprites().size(), 4);

    // Moved after the first burst. Sprite centres are relative to the emitter and run from oldest
    // to newest, so the first now sits at -3 and the last at 0.
    emitter.localPosition.x = 3;
    RunSeconds(0.6);
    EXPECT_FALSE(effect.IsEmitting());
    // Must hold before front and back are read, since neither may be called on an empty list.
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
    // Longer than the whole test, so no particle dies and the count equals the number emitted:
    // 2.55 * 10 gives 25 whole ones. Stop ends emission but leaves the living particles.
    effect.startLifetime = 10;
    effect.Play();
    RunSeconds(2.55);
    effect.Stop();
    RunSeconds(1);
    EXPECT_EQ(effect.Sprites().size(), 25);
}

TEST_F(ParticleEffectTest, IsDrawnInTheWorldAndInTheInterface) {
    const auto addPuff = [](Object& emitter, Color color, float size) {
        auto& effect = emitter.Add<ParticleEffect>();
        effect.burst.count = 1;
        effect.size = {size, size};
        effect.startColor = color;
        effect.Play();
    };
    Root().AddChild("MainCamera").Add<Camera>(1.0f, LayerMask{Layer::Default}).background = BLACK;
    Root().DeepChild("MainCamera").localPosition.z = -20;
    Object& inWorld = Root().AddChild("InWorld");
    inWorld.Add<WorldParticles>();
    addPuff(inWorld, {1, 0, 0}, 1);
    Object& inInterface = AddCanvas().AddChild("InInterface");
    inInterface.Add<UiParticles>();
    addPuff(inInterface, {0, 1, 0}, 20);
    RunSeconds(0.3);

    const Pixels screen = Renderer::Instance().CaptureScreen();
    // Both puffs are centred and the interface is drawn over the world, so green wins here. It
    // reaches 10 pixels from the centre, so at 20 the red one shows.
    EXPECT_EQ(screen.At(screen.width / 2, screen.height / 2), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(screen.At(screen.width / 2 + 20, screen.height / 2), (Color32{255, 0, 0, 255}));
}

}  // namespace
}  // namespace quelmora
