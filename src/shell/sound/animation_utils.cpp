/*
 * Lets animation events start sounds and call stored functions by number. A number outside the
 * list, negative or too high, is ignored.
 */
#include "shell/sound/animation_utils.h"

#include "shell/sound/audio_manager.h"

namespace quelmora {

void AnimationUtils::PlayAudio(int id) {
    if (id < 0 || id >= std::ssize(audioSources)) return;
    const Handle<AudioSource>& source = audioSources[id];
    if (source && !source->IsPlaying()) source->Play();
}

void AnimationUtils::PlayAudioFromManager(std::string_view audioName) { PlaySound(audioName); }

void IndexedEventCaller::CallEvent(int index) const {
    if (index >= 0 && index < std::ssize(events)) events[index]();
}

}  // namespace quelmora
