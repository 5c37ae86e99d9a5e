/*
 * Cross-fades between music tracks that each have their own source, silent at first. FadeTo picks
 * the target and notes where each volume stands; OnUpdate then moves them all and stops the others
 * at the end.
 */
#include "shell/sound/music_manager.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/scene/game_clock.h"
#include "engine/scene/object.h"

namespace quelmora {

MusicManager::MusicManager(const std::vector<std::string>& trackIDs, float volume) : volume(volume) {
    for (const std::string& id : trackIDs) tracks.push_back({id});
}

void MusicManager::OnCreate() {
    for (Track& track : tracks) {
        track.audioSource = GetObject().Add<AudioSource>(Assets::Instance().LoadClip("Audio/" + track.id), true);
        track.audioSource->volume = 0;
    }
}

void MusicManager::FadeTo(std::string_view trackID, float delay, float duration) {
    const auto place = std::ranges::find(tracks, trackID, &Track::id);
    // An unknown name gives no target, which fades all the music out.
    Track* target = place == tracks.end() ? nullptr : &*place;
    if (target == current && !inFade) return;

    current = target;
    if (current) current->audioSource->Play();
    // Kept as a share of the full volume, so an interrupted fade goes on from where it was: 0.3 of
    // 0.6 starts at 0.5.
    for (Track& track : tracks) track.startVolume = track.audioSource->volume / volume;
    inFade = true;
    fadeDuration = duration;
    // Counts up from below zero: with delay 2 and duration 4, progress stays 0 for two seconds and
    // is 0.25 a second later.
    timer = -delay;
}

void MusicManager::OnUpdate() {
    if (!inFade) return;
    timer += DeltaTime();
    inFade = timer < fadeDuration;

    // The finished case comes first, so a duration of 0 is never divided by.
    const float progress = !inFade ? 1 : timer > 0 ? timer / fadeDuration : 0;
    for (Track& track : tracks) {
        const bool isCurrent = &track == current;
        track.audioSource->volume = volume * Lerp(track.startVolume, isCurrent ? 1.0f : 0.0f, progress);
        if (!inFade && !isCurrent) track.audioSource->Stop();
    }
}

}  // namespace quelmora
