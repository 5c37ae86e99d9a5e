#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace quelmora {

/// Plays one clip at a time, panned by its object's x. Whether it is playing follows the game's clock,
/// so that holds without a sound device too. Changes of volume and pitch are heard in the same frame.
class AudioSource : public Component {
public:
    explicit AudioSource(AudioClipPtr clip = nullptr, bool loop = false) : clip(std::move(clip)), loop(loop) {}

    /// From the beginning. Without a clip, or on a hidden object, nothing plays.
    void Play();
    void Stop();
    bool IsPlaying() const;

    AudioClipPtr clip;
    bool loop;
    float volume = 1;
    float pitch = 1;

private:
    void OnLateUpdate() override;
    void OnDisable() override { Stop(); }

    VoiceLevels Levels() const;
    double SecondsPlayed() const;

    AudioClipPtr playing;
    std::unique_ptr<Voice> voice;
    bool isLooping = false;
    double playedAtMark = 0;  ///< in the clip's own time
    double markTime = 0;
};

}  // namespace quelmora
