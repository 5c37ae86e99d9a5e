/*
 * OnCreate sets up the sources and the table of named effects, and Play then looks up a name and
 * uses the first idle source. Playing before that throws, whereas an unknown name, an effect
 * without a clip or a busy pool only logs a warning.
 */
#include "shell/sound/audio_manager.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/scene/object.h"

namespace quelmora {

AudioManager::AudioManager(std::vector<ManagedAudioClip> clips)
    : Singleton(SecondInstance::IsRefused, "Duplicate AudioSrc Objects"), clips(std::move(clips)) {}

void AudioManager::OnCreate() {
    for (Handle<AudioSource>& source : sources) source = GetObject().Add<AudioSource>();
    for (const auto& [name, volume] : clips) {
        const Effect effect{Assets::Instance().LoadClip("Audio/" + name), volume};
        // emplace keeps the first entry of a name, so a repeated one would be lost silently
        // without this check.
        if (!nameToClip.emplace(name, effect).second) throw std::invalid_argument("Duplicate clip name: " + name);
    }
    isReady = true;
}

void AudioManager::Play(std::string_view name) {
    if (!isReady) throw std::invalid_argument("AudioManager not ready");

    const auto entry = nameToClip.find(name);
    if (entry == nameToClip.end()) return Log::Warning("Missing audio clip name: {}", name);
    const Effect& effect = entry->second;
    if (!effect.clip) return Log::Warning("Sfx not ready: {}", name);

    const auto idle = std::ranges::find_if(sources, [](const auto& source) { return !source->IsPlaying(); });
    if (idle == sources.end()) return Log::Warning("No available sources to play audio clip: {}", name);
    AudioSource& source = **idle;
    // A source still holds the clip and volume of its last effect, so both are set before it
    // plays.
    source.clip = effect.clip;
    source.volume = effect.volume;
    source.Play();
}

}  // namespace quelmora
