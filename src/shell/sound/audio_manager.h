#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "platform/support/singleton.h"

namespace quelmora {

struct ManagedAudioClip {
    std::string name;  ///< also its name among the packaged sounds
    float volume = 1;
};

/// Plays sound effects by name on a fixed pool of sources. A busy pool drops the new effect rather than cut one off.
class AudioManager : public Component, public Singleton<AudioManager> {
public:
    static constexpr int MAX_AUDIO_SOURCES = 8;

    explicit AudioManager(std::vector<ManagedAudioClip> clips);

    void Play(std::string_view name);
    void PlayBtnClick() { Play("BtnClick"); }
    void PlayElementSelect() { Play("ElemSelect"); }

private:
    struct Effect {
        AudioClipPtr clip;
        float volume;
    };

    void OnCreate() override;

    std::vector<ManagedAudioClip> clips;
    std::map<std::string, Effect, std::less<>> nameToClip;
    std::array<Handle<AudioSource>, MAX_AUDIO_SOURCES> sources;
    bool isReady = false;
};

inline void PlaySound(std::string_view name) { AudioManager::Instance().Play(name); }

}  // namespace quelmora
