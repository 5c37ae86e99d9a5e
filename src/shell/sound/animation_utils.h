#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

namespace quelmora {

/// What an animation's events can do to their own object.
class AnimationUtils : public Component {
public:
    void Disable() { GetObject().SetActive(false); }

    /// Unless that source is missing or still playing.
    void PlayAudio(int id);
    static void PlayAudioFromManager(std::string_view audioName);

    std::vector<Handle<AudioSource>> audioSources;
};

/// Lets an animation fire numbered events.
class IndexedEventCaller : public Component {
public:
    void CallEvent(int index) const;

    std::vector<std::function<void()>> events;
};

}  // namespace quelmora
