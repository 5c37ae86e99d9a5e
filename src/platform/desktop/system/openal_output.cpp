#include "platform/desktop/system/openal_output.h"

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/support/log.h"

namespace quelmora {

namespace {

constexpr float LOWEST_PITCH = 0.01f;

using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// A machine without a sound card plays silently, and the game says so once. What the sound library and the ALSA
/// library beneath it would print about it stays off the terminal, unless someone asks for the library's log.
void QuietenSoundLibraries() {
    if (std::getenv("ALSOFT_LOGLEVEL")) return;
    setenv("ALSOFT_LOGLEVEL", "0", 1);
    // The sound library loads the same library when it opens the device, and its errors then go to this handler.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa) return;
    using SetHandler = int (*)(AlsaErrorHandler);
    if (const auto setHandler = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        setHandler(IgnoreAlsaError);
}

class OpenAlVoice : public Voice {
public:
    OpenAlVoice(const MonoSamples& sound, VoiceLevels levels, bool loop) {
        alGenBuffers(1, &buffer);
        const auto size = static_cast<ALsizei>(sound.samples.size() * sizeof(std::int16_t));
        alBufferData(buffer, AL_FORMAT_MONO16, sound.samples.data(), size, sound.sampleRate);

        alGenSources(1, &source);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(source, AL_LOOPING, loop);
        OpenAlVoice::SetLevels(levels);
        alSourcePlay(source);
    }

    ~OpenAlVoice() override {
        alDeleteSources(1, &source);
        alDeleteBuffers(1, &buffer);
    }

    void SetLevels(VoiceLevels levels) override {
        alSourcef(source, AL_GAIN, levels.volume);
        alSourcef(source, AL_PITCH, std::max(levels.pitch, LOWEST_PITCH));

        // On a half circle in front of the listener, so that panning leaves the loudness alone.
        const float pan = std::clamp(levels.pan, -1.0f, 1.0f);
        alSource3f(source, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));
    }

private:
    ALuint buffer = 0;
    ALuint source = 0;
};

}  // namespace

class OpenAlOutput::SoundDevice {
public:
    SoundDevice() {
        if (!handle) return;
        const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
        context.reset(alcCreateContext(handle.get(), attributes));
        if (context) alcMakeContextCurrent(context.get());
    }

    ~SoundDevice() { alcMakeContextCurrent(nullptr); }

    bool IsOpen() const { return context != nullptr; }

    void SetPaused(bool isPaused) {
        if (IsOpen()) (isPaused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(handle.get());
    }

private:
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> handle{alcOpenDevice(nullptr), alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
};

OpenAlOutput::OpenAlOutput() {
    QuietenSoundLibraries();  // while no other thread can be reading the environment
    device = std::async(std::launch::async, [] { return std::make_unique<SoundDevice>(); });
}

OpenAlOutput::~OpenAlOutput() = default;

std::unique_ptr<Voice> OpenAlOutput::Play(std::shared_ptr<const MonoSamples> sound, VoiceLevels levels, bool loop) {
    if (!device.get()->IsOpen()) {
        if (!std::exchange(hasToldSilence, true))
            Log::Warning("No sound device could be opened: playing without sound");
        return nullptr;
    }
    return std::make_unique<OpenAlVoice>(*sound, levels, loop);
}

void OpenAlOutput::OnPause(bool isPaused) { device.get()->SetPaused(isPaused); }

}  // namespace quelmora
