#pragma once

#include "core/record/slime_data.h"
#include "engine/audio/audio_source.h"
#include "engine/math/vectors.h"
#include "engine/scene/handle.h"

namespace quelmora {

/// What the slime sounds like under the fingers. The move sound never stops: only its volume follows the stirring.
class SlimeSounds {
public:
    explicit SlimeSounds(Object& slime);

    void Capture(SlimeData& record) const;
    void Apply(const SlimeData& record);
    /// Only the clips, pitches and volumes of the move, start and stop sounds.
    void ApplyAudio(const SlimeData& record);
    /// Takes the present levels of the start and stop sounds as those that each play varies around.
    void KeepBaseLevels();

    void BeginFrame();
    void OnShake();
    void OnFingerDown();
    void OnFingerMove(float distance);
    void OnLetGo();
    void OnBubble(Vec2 place);
    void OnBubblePop(Vec2 place);
    void PlayDrip(Vec2 place, float pitch = 1);
    /// Moves the move sound toward that place, and toward the loudness that this frame's fingers have asked for.
    void EndFrame(Vec2 fingerPlace);
    void SilenceMoveSound();

    Vec3 MoveSoundPosition() const;
    /// Puts the move sound there at once.
    void PlaceMoveSound(Vec2 place);

    Handle<AudioSource> audioPour;
    Handle<AudioSource> audioSlimeMove;  ///< a stir may put a source of its own here for a while
    Handle<AudioSource> audioSlimeStart;
    Handle<AudioSource> audioSlimeStop;
    Handle<AudioSource> audioBubble;
    Handle<AudioSource> audioBubblePop;
    Handle<AudioSource> audioDrip;
    float movementSoundDecayDuration = DEFAULT_DECAY;  ///< the share of its volume that the move sound keeps in a frame
    bool isStartAudioPlaying = false;                  ///< whether a finger going down is heard

private:
    static constexpr float DEFAULT_DECAY = 0.8f;

    /// Makes a sound a little different each time.
    class Variation {
    public:
        void KeepBaseLevels(const AudioSource& source);
        /// Does nothing while the source plays.
        void Play(AudioSource& source);
        /// Goes back to the base levels once a play has ended.
        void Update(AudioSource& source);

    private:
        float baseVolume = 1;
        float basePitch = 1;
        bool isPlaying = false;
    };

    Variation startVariation;
    Variation stopVariation;
    AudioClipPtr slimeMoveClip;
    float targetSlimeMoveAudioVol = 0;
};

}  // namespace quelmora
