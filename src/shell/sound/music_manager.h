#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "platform/support/singleton.h"

namespace quelmora {

/// Looping tracks, of which at most one is audible, changed with a linear cross-fade.
class MusicManager : public Component, public Singleton<MusicManager> {
public:
    static constexpr float DEFAULT_FADE_DURATION = 0.5f;

    /// A track's id is its name among the packaged sounds.
    explicit MusicManager(const std::vector<std::string>& trackIDs, float volume = 1);

    /// An unknown id, such as the empty one, fades to silence.
    void FadeTo(std::string_view trackID, float delay, float duration = DEFAULT_FADE_DURATION);
    std::string TrackId() const { return current ? current->id : ""; }

private:
    struct Track {
        std::string id;
        Handle<AudioSource> audioSource;
        float startVolume = 0;  ///< as a share of the master volume
    };

    void OnCreate() override;
    void OnUpdate() override;

    std::vector<Track> tracks;
    float volume;
    Track* current = nullptr;
    bool inFade = false;
    float fadeDuration = 0;
    float timer = 0;
};

}  // namespace quelmora
