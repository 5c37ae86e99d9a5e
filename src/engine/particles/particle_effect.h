#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace quelmora {

/// Each particle draws its own value from between the two.
struct Spread {
    float min = 0;
    float max = 0;
};

struct Burst {
    int count = 0;
    int repeats = 1;
    float interval = 0;
};

struct Particle {
    Vec2 position;  ///< from the emitter
    Vec2 velocity;
    float degrees;
    float spin;
    float startSize;
    Color startColor;
    float lifetime;
    float age = 0;
};

/// A particle as it is drawn now: a square about its centre, in the space of the effect's object.
struct ParticleSprite {
    Vec2 center;
    float size;
    float degrees;
    Color color;
};

/// Emits and moves small pictures, which stay behind when the emitter moves on. Lengths are in the units of the
/// object's parent: world units under the slime, canvas units in the interface. A `WorldParticles` or a
/// `UiParticles` on the same object draws them.
class ParticleEffect : public Component {
public:
    /// Emits from the beginning; particles that are under way stay.
    void Play();

    /// Particles that are under way live out their time.
    void Stop() { isEmitting = false; }
    bool IsEmitting() const { return isEmitting; }

    std::vector<ParticleSprite> Sprites() const;

    bool playOnShow = false;
    bool loop = false;
    float duration = 1;  ///< of the emission, or of one round of it
    float rate = 0;      ///< particles a second
    Burst burst;

    TexturePtr texture;
    Color startColor = WHITE;
    std::vector<Color> palette;  ///< if there is one, each particle is also tinted by one of these
    float startLifetime = 1;     ///< the longest; some end a little sooner
    Vec2 area{0};                ///< the size of the ellipse in which particles appear
    Spread direction{0, 360};    ///< degrees, counter-clockwise from the right
    Spread speed;
    Spread size{1, 1};
    Spread tilt;         ///< degrees at the start
    Spread spin;         ///< degrees a second
    float endScale = 1;  ///< of the size, at the end of a life
    float gravity = 0;   ///< downwards
    float drag = 0;      ///< the rate at which speed is lost

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    void MoveParticles(float seconds);
    void EmitDue(float seconds);
    void Emit(int count);

    std::vector<Particle> particles;
    Vec2 lastPosition{0};
    bool isEmitting = false;
    float time = 0;
    float owed = 0;  ///< the fraction of a particle that the rate has built up
    int burstsDone = 0;
};

}  // namespace quelmora
