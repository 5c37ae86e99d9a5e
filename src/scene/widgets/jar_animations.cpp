/*
 * Describes a jar's animations as timed tracks and throws the confetti that goes with one of them.
 * AnimateJar registers a state for each trigger, and the helpers fill the states in. On picks the
 * part that the following tracks move, also across statements, while tracks before it apply to the
 * whole jar. Most of the timing hangs on a landing or a pop, which the tracks, the sounds and the
 * wobble share, so these moments should move together.
 */
#include "scene/widgets/jar_animations.h"

#include "scene/kit/kit.h"
#include "scene/kit/particles.h"
#include "shell/sound/audio_manager.h"

namespace quelmora {

namespace {

void PlayDrop() { PlaySound("JarDrop"); }
void PlayPop() { PlaySound("JarPop"); }

void Scatter(Object& parent, std::string_view art, int count, Spread size) {
    ParticleEffect& effect = Particles(parent, "Emitter", art);
    effect.palette = {Theme::GOLD, Theme::PINK, Theme::MINT, Theme::SKY, WHITE};
    effect.burst.count = count;
    effect.startLifetime = 1.4f;
    effect.area = {140, 160};
    // A fan of 220 centred on 90.
    effect.direction = {-20, 200};
    effect.speed = {350, 900};
    effect.drag = 2.6f;
    effect.gravity = 420;
    effect.size = size;
    effect.tilt = {0, 360};
    effect.spin = {-320, 320};
    effect.endScale = 0.6f;
}

/// Squashes at `time` and wobbles back.
Keys<Vec2> Wobble(float time, float depth) {
    // What the width gains the height loses. A depth of 0.2 gives (1.2, 0.8) at the full squash,
    // (0.9, 1.1) on the rebound and (1.04, 0.96) at the last dip, and it ends at (1, 1) after 0.55
    // seconds.
    const auto squashed = [depth](float share) { return Vec2(1 + depth * share, 1 - depth * share); };
    return {{time, squashed(0)},
            {time + 0.08f, squashed(1), Ease::CubicOut},
            {time + 0.24f, squashed(-0.5f)},
            {time + 0.4f, squashed(0.2f)},
            {time + 0.55f, squashed(0)}};
}

void Fall(AnimationState& state) {
    constexpr float LANDING = 0.42f;
    state.On("JarBody").Move({{0, {0, 800}}, {LANDING, {0, 0}, Ease::QuadIn}}).Fade({{0, 0}, {0.12, 1}});
    state.Stretch(Wobble(LANDING, 0.2f));
    // The lid leaves the body at 0.5, when the squash is deepest, and is back at 0.84, before the
    // wobble ends at 0.97.
    state.On("Lid").Move({{LANDING + 0.08f, {0, 0}}, {0.68, {0, 26}, Ease::SineOut}, {0.84, {0, 0}, Ease::QuadIn}});
    state.At(LANDING, PlayDrop).Then("Idle");
}

void LidFall(AnimationState& state) {
    constexpr float LANDING = 0.4f;
    state.On("Lid").Turn({{0, 24}, {LANDING, 0}, {0.52, -5}, {0.64, 0}}).Opacity({{0, 0}, {0.12, 1}});
    state.Move(
        {{0, {0, 320}}, {LANDING, {0, 0}, Ease::QuadIn}, {0.52, {0, 18}, Ease::SineOut}, {0.64, {0, 0}, Ease::SineIn}});
    state.On("JarBody").Stretch(Wobble(LANDING, 0.08f));
    state.At(LANDING, PlayDrop).Then("Idle");
}

// The jar stays open.
void LidFlyOff(AnimationState& state) {
    constexpr float POP = 0.1f;
    state.On("JarBody").Stretch(Wobble(0, 0.14f));
    state.On("Lid").Move({{POP, {0, 0}}, {0.7, {170, 380}, Ease::CubicOut}});
    // The lid stays opaque for the first part of its flight and is gone by the time its movement
    // ends.
    state.Turn({{POP, 0}, {0.7, -200, Ease::SineOut}}).Opacity({{0.4, 1}, {0.7, 0}});
    state.At(POP, PlayPop);
}

void PopAndBurst(AnimationState& state, Object& jar) {
    constexpr float POP = 0.12f;
    constexpr float LID_LANDING = 0.75f;
    state.Scale({{0, 0.1}, {0.4, 1, Ease::BackOut}});
    // The body reacts to the lid that comes back down, not to the pop, so it wobbles from 0.75 to
    // 1.3.
    state.On("JarBody").Stretch(Wobble(LID_LANDING, 0.1f));
    state.On("Lid").Move({{POP, {0, 0}}, {0.45, {0, 90}, Ease::CubicOut}, {LID_LANDING, {0, 0}, Ease::QuadIn}});
    state.Turn({{POP, 0}, {0.4, 14}, {0.62, -8}, {LID_LANDING, 0}});
    // The animator is a component of this same jar, so the captured reference lasts as long as the
    // state that uses it.
    state.At(POP, PlayPop).At(POP, [&jar] { BurstFrom(jar); }).At(LID_LANDING, PlayDrop).Then("Idle");
}

}  // namespace

// Built on first use, since the jars of a list never burst.
void BurstFrom(Object& source) {
    // The search goes by name through all descendants, so nothing else below the source may be
    // called "Burst". Later calls find the node and replay its emitters.
    if (!source.FindDeepChild("Burst")) {
        Object& burst = Node(source, "Burst", Sized(0, 0));
        // The first child lies behind its siblings, so the pieces come out from behind the jar.
        burst.MakeFirstChild();
        Scatter(burst, "particles/confetti", 40, {18, 30});
        Scatter(burst, "particles/star", 16, {28, 52});
    }
    for (ParticleEffect* effect : source.DeepChild("Burst").FindDeepChildren<ParticleEffect>()) effect->Play();
}

void AnimateJar(Object& jar) {
    auto& animator = jar.Add<Animator>();
    animator.Triggered("Idle");
    Fall(animator.Triggered("Fall"));
    LidFall(animator.Triggered("LidFall"));
    // The first and the last key are equal, so the loop has no jump.
    animator.Triggered("ScaleSlow").Scale({{0, 1}, {1.4, 1.08}, {2.8, 1}}).Loop();
    LidFlyOff(animator.Triggered("LidFlyOff"));
    PopAndBurst(animator.Triggered("PopAndBurst"), jar);
}

}  // namespace quelmora
