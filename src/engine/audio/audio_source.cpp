#include "engine/audio/audio_source.h"

#include "engine/scene/game_clock.h"
#include "engine/scene/object.h"
#include "platform/platform.h"

namespace quelmora {

namespace {

// Gentle: the edge of the screen is about a third of the way to one ear.
constexpr float PAN_PER_UNIT = 0.12f;

}  // namespace

void AudioSource::Play() {
    Stop();
    if (!clip || !GetObject().IsShown()) return;

    playing = clip;
    isLooping = loop;
    playedAtMark = 0;
    markTime = GameClock::Instance().Now();
    voice = Device().audio->Play({clip, &clip->sound}, Levels(), loop);
}

void AudioSource::Stop() {
    playing.reset();
    voice.reset();
}

bool AudioSource::IsPlaying() const { return playing && (isLooping || SecondsPlayed() < playing->Duration()); }

// A voice that is over by the game's clock is kept, since a faster time scale mustn't cut off what is still heard.
void AudioSource::OnLateUpdate() {
    if (!IsPlaying()) {
        playing.reset();
        return;
    }
    playedAtMark = SecondsPlayed();
    markTime = GameClock::Instance().Now();
    if (voice) voice->SetLevels(Levels());
}

VoiceLevels AudioSource::Levels() const {
    return {Clamp01(volume), pitch, std::clamp(GetObject().WorldPosition().x * PAN_PER_UNIT, -1.0f, 1.0f)};
}

double AudioSource::SecondsPlayed() const { return playedAtMark + (GameClock::Instance().Now() - markTime) * pitch; }

}  // namespace quelmora
