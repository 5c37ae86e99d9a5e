/*
 * Turns what happens to the slime into sound. The move sound keeps playing, and only its volume
 * tells of movement: `BeginFrame` sets the target to 0, touches and shakes raise it, and
 * `EndFrame` eases the volume toward it and moves the source after the finger. These calls must
 * therefore come in that order. Start and stop sounds are one-shots, varied around base levels
 * that are kept apart from the source. Clips and levels come from the slime's record.
 */
#include "slime/slime_sounds.h"

#include "core/record/asset_paths.h"
#include "core/record/missing_slime_element_exception.h"
#include "engine/assets/assets.h"
#include "engine/math/random.h"
#include "engine/scene/object.h"
#include "platform/platform.h"

namespace quelmora {
namespace {

AudioSourceData CaptureSource(const AudioSource& source) {
    return {.clipName = source.clip ? source.clip->name : "", .pitch = source.pitch, .volume = source.volume};
}

// A sound that the record doesn't have is silent.
void ApplySource(const std::optional<AudioSourceData>& stored, AudioSource& source) {
    // Cleared first, so that neither an absent entry nor a failed load leaves the previous slime's
    // sound. An absent entry keeps the old pitch and volume, which don't matter without a clip.
    source.clip = nullptr;
    if (!stored) return;
    if (!stored->clipName.empty()) {
        source.clip = Assets::Instance().LoadClip(AssetPath(AUDIO_PATH, stored->clipName));
        if (!source.clip) MissingSlimeElementException::ThrowIfEnabled("Missing AudioClip: " + stored->clipName);
    }
    source.pitch = stored->pitch;
    source.volume = stored->volume;
}

void Place(AudioSource& source, Vec2 place) {
    Object& object = source.GetObject();
    // Keeps the source's own depth and moves it only in x and y.
    object.SetWorldPosition({place, object.WorldPosition().z});
}

}  // namespace

SlimeSounds::SlimeSounds(Object& slime)
    : audioPour(slime.Get<AudioSource>()),
      audioSlimeMove(slime.DeepChild<AudioSource>("SlimeFingerAudio")),
      audioSlimeStart(slime.DeepChild<AudioSource>("SlimeStartAudio")),
      audioSlimeStop(slime.DeepChild<AudioSource>("SlimeStopAudio")),
      audioBubble(slime.DeepChild<AudioSource>("BubbleAudio")),
      audioBubblePop(slime.DeepChild<AudioSource>("BubblePopAudio")),
      audioDrip(slime.DeepChild<AudioSource>("DripAudio")) {}

void SlimeSounds::Capture(SlimeData& record) const {
    record.audioMove = CaptureSource(*audioSlimeMove);
    record.audioStart = CaptureSource(*audioSlimeStart);
    record.audioStop = CaptureSource(*audioSlimeStop);
    record.movementSoundDecayDuration = movementSoundDecayDuration;
    record.isStartAudioPlaying = isStartAudioPlaying;
}

void SlimeSounds::Apply(const SlimeData& record) {
    ApplyAudio(record);
    movementSoundDecayDuration =
        record.movementSoundDecayDuration != 0 ? record.movementSoundDecayDuration : DEFAULT_DECAY;
    isStartAudioPlaying = record.isStartAudioPlaying;
}

void SlimeSounds::ApplyAudio(const SlimeData& record) {
    ApplySource(record.audioMove, *audioSlimeMove);
    ApplySource(record.audioStart, *audioSlimeStart);
    ApplySource(record.audioStop, *audioSlimeStop);
}

void SlimeSounds::KeepBaseLevels() {
    // Call after the record's levels are in the sources. Otherwise the next `Play` would vary the
    // levels of the slime before.
    startVariation.KeepBaseLevels(*audioSlimeStart);
    stopVariation.KeepBaseLevels(*audioSlimeStop);
}

void SlimeSounds::BeginFrame() {
    targetSlimeMoveAudioVol = 0;
    // Compares with the clip seen last frame, so a newly loaded slime stops the old sound and the
    // check below starts the new one.
    if (audioSlimeMove->clip != slimeMoveClip) {
        audioSlimeMove->Stop();
        slimeMoveClip = audioSlimeMove->clip;
    }
    if (!audioSlimeMove->IsPlaying()) audioSlimeMove->Play();
    startVariation.Update(*audioSlimeStart);
    stopVariation.Update(*audioSlimeStop);
}

void SlimeSounds::OnShake() {
    constexpr float SHAKE_VOLUME = 0.4f;
    targetSlimeMoveAudioVol = SHAKE_VOLUME;
}

void SlimeSounds::OnFingerDown() {
    // Sets the volume itself along with the target, so that a touch is heard at once and not after
    // the slow swell in `EndFrame`.
    targetSlimeMoveAudioVol = audioSlimeMove->volume = 1;
    if (isStartAudioPlaying) startVariation.Play(*audioSlimeStart);
}

void SlimeSounds::OnFingerMove(float distance) {
    constexpr float VOLUME_PER_UNIT = 3;
    // Takes the largest value so far, so with several fingers the fastest sets the volume. A
    // distance of 0.2 gives 0.6, and from about 0.34 on it is full.
    targetSlimeMoveAudioVol = std::min(1.0f, std::max(targetSlimeMoveAudioVol, VOLUME_PER_UNIT * distance));
}

void SlimeSounds::OnLetGo() { stopVariation.Play(*audioSlimeStop); }

void SlimeSounds::OnBubble(Vec2 place) {
    constexpr float LOWEST_PITCH = 0.5f;
    constexpr float HIGHEST_PITCH = 0.7f;
    // A bubble that rises while the last one is still heard stays silent, and doesn't move or
    // retune the playing sound.
    if (audioBubble->IsPlaying()) return;
    Place(*audioBubble, place);
    audioBubble->pitch = Random::Range(LOWEST_PITCH, HIGHEST_PITCH);
    audioBubble->Play();
}

void SlimeSounds::PlayDrip(Vec2 place, float pitch) {
    audioDrip->GetObject().SetWorldPosition({place, 0});
    audioDrip->pitch = pitch;
    audioDrip->Play();
}

void SlimeSounds::OnBubblePop(Vec2 place) {
    Place(*audioBubblePop, place);
    audioBubblePop->Play();
}

void SlimeSounds::EndFrame(Vec2 fingerPlace) {
    constexpr float FOLLOW_RATE = 0.3f;
    constexpr float SWELL_LAG = 0.8f;
    PlaceMoveSound(Lerp(Vec2(MoveSoundPosition()), fingerPlace, FOLLOW_RATE));
    float& volume = audioSlimeMove->volume;
    // The last argument is the share of the old volume that is kept. Rising from 0 to a target of
    // 1 gives 0.2, then 0.36; falling with a decay of 0.9 keeps 90% a frame, so values nearer 1
    // fade more slowly.
    volume = Lerp(targetSlimeMoveAudioVol, volume,
                  volume < targetSlimeMoveAudioVol ? SWELL_LAG : movementSoundDecayDuration);
}

void SlimeSounds::SilenceMoveSound() {
    if (!audioSlimeMove->IsPlaying()) return;
    // Zeroed as well as stopped, because `BeginFrame` starts the sound again and it should then
    // swell from silence.
    audioSlimeMove->volume = 0;
    audioSlimeMove->Stop();
}

Vec3 SlimeSounds::MoveSoundPosition() const { return audioSlimeMove->GetObject().WorldPosition(); }

void SlimeSounds::PlaceMoveSound(Vec2 place) { Place(*audioSlimeMove, place); }

void SlimeSounds::Variation::KeepBaseLevels(const AudioSource& source) {
    baseVolume = source.volume;
    basePitch = source.pitch;
}

void SlimeSounds::Variation::Play(AudioSource& source) {
    constexpr float VOLUME_SPREAD = 0.2f;
    constexpr float PITCH_SPREAD = 0.15f;
    // A sound under way is left to finish, without a jump in pitch or volume.
    if (source.IsPlaying()) return;
    isPlaying = true;
    // Starts from the base and not from the source's present level, so variations don't pile up. A
    // base of 0.5 plays between 0.4 and 0.6.
    source.volume = baseVolume * Random::Range(1 - VOLUME_SPREAD, 1 + VOLUME_SPREAD);
    source.pitch = basePitch * Random::Range(1 - PITCH_SPREAD, 1 + PITCH_SPREAD);
    source.Play();
}

void SlimeSounds::Variation::Update(AudioSource& source) {
    if (!isPlaying) {
        if (Device().isDeveloper) KeepBaseLevels(source);  // follows a developer's edits
    } else if (!source.IsPlaying()) {
        // The base levels go back only once the sound has ended, since changing them earlier would
        // be audible.
        isPlaying = false;
        source.volume = baseVolume;
        source.pitch = basePitch;
    }
}

}  // namespace quelmora
