#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace quelmora {

/// Plays one clip at a time, panned by its object's x. Whether it is playing follows the game's clock,
/// so that holds without a sound device too. Changes of volume and pitch are heard in the same frame.
class AudioSource : public Component {
public:
    explicit AudioSource(AudioClipPtr clip = nullptr, bool loop = false) : clip(std::move(clip)), loop(loop) {}

    /// From the beginning. Without a clip, nothing plays.
    void Play();
    void Stop();
    bool IsPlaying() const;

    AudioClipPtr clip;
    bool loop;
    float volume = 1;
    float pitch = 1;
};

}  // namespace quelmora
