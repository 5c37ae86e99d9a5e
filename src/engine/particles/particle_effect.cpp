/*
 * Simulates an emitter's particles on the CPU. Once a frame, OnLateUpdate first moves, ages and
 * removes the particles there are, then adds those that have fallen due, so new ones start moving
 * in the next frame. Play and Stop merely set the emission state, and Sprites works out what to
 * draw without changing anything.
 */
#include "engine/particles/particle_effect.h"

#include <cmath>

#include "engine/math/easing.h"
#include "engine/math/random.h"
#include "engine/scene/game_clock.h"
#include "engine/scene/object.h"

namespace quelmora {

namespace {

// As fractions of a life.
constexpr float SHORTEST_LIFE = 0.7f;
constexpr float GROW_IN = 0.12f;
constexpr float FADE_OUT = 0.35f;

float Draw(Spread spread) { return Random::Range(spread.min, spread.max); }

}  // namespace

void ParticleEffect::Play() {
    isEmitting = true;
    time = owed = 0;
    burstsDone = 0;
}

std::vector<ParticleSprite> ParticleEffect::Sprites() const {
    std::vector<ParticleSprite> sprites;
    sprites.reserve(particles.size());
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        const float scale = Ease::CubicOut(life / GROW_IN) * Lerp(1.0f, endScale, life);
        // Full until life passes 0.65, then falling in a line to 0: at 0.825 it is 0.175 / 0.35,
        // half the start colour's alpha.
        const float alpha = particle.startColor.a * Clamp01((1 - life) / FADE_OUT);
        sprites.push_back(
            {particle.position, particle.startSize * scale, particle.degrees, particle.startColor.WithAlpha(alpha)});
    }
    return sprites;
}

void ParticleEffect::OnEnable() {
    if (playOnShow) Play();
}

void ParticleEffect::OnLateUpdate() {
    MoveParticles(DeltaTime());
    if (isEmitting) EmitDue(DeltaTime());
}

void ParticleEffect::OnDisable() {
    Stop();
    // With none left, a jump of the object while disabled shifts nothing; the next MoveParticles
    // just brings lastPosition up to date.
    particles.clear();
}

void ParticleEffect::MoveParticles(float seconds) {
    const Vec2 position = GetObject().localPosition;
    const Vec2 emitterTravel = position - std::exchange(lastPosition, position);
    // Exponential, so that the loss over a second is the same however many frames it is cut into.
    const float keptSpeed = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.velocity = particle.velocity * keptSpeed - Vec2(0, gravity * seconds);
        // Positions count from the emitter, so its own travel is taken off to leave the particles
        // where they were.
        particle.position += particle.velocity * seconds - emitterTravel;
        particle.degrees += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleEffect::EmitDue(float seconds) {
    time += seconds;
    // With 3 repeats and an interval of 0.5, bursts fall due at 0, 0.5 and 1; a long frame catches
    // up on several.
    for (; burstsDone < burst.repeats && static_cast<float>(burstsDone) * burst.interval <= time; ++burstsDone) {
        Emit(burst.count);
    }

    // At a rate of 10, a frame of 0.25 seconds owes 2.5: two are emitted and 0.5 is carried over.
    owed += rate * seconds;
    Emit(static_cast<int>(owed));
    owed -= std::floor(owed);

    if (time < duration) return;
    isEmitting = loop;
    time = 0;
    burstsDone = 0;
}

void ParticleEffect::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        // One draw a statement, so that a seeded run doesn't depend on the compiler's order of evaluation.
        Particle& particle = particles.emplace_back();
        particle.position = Heading(Draw({0, 360})) * area / 2.0f;
        // The root evens out the density: half the radius holds a quarter of the area, and is
        // reached by a draw of 0.25.
        particle.position *= std::sqrt(Random::Value());
        particle.velocity = Heading(Draw(direction));
        particle.velocity *= Draw(speed);
        particle.degrees = Draw(tilt);
        particle.spin = Draw(spin);
        particle.startSize = Draw(size);
        particle.lifetime = startLifetime * Draw({SHORTEST_LIFE, 1});
        particle.startColor = startColor;
        if (!palette.empty()) {
            const int choice = Random::Range(0, static_cast<int>(palette.size()));
            particle.startColor = startColor * palette[static_cast<std::size_t>(choice)];
        }
    }
}

}  // namespace quelmora
