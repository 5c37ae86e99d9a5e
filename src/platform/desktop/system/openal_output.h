#pragma once

#include <future>
#include <memory>

#include "platform/audio_output.h"

namespace quelmora {

class OpenAlOutput : public AudioOutput {
public:
    /// Opens the sound device on another thread, since a sound server can take a while to answer.
    OpenAlOutput();
    ~OpenAlOutput() override;

    std::unique_ptr<Voice> Play(std::shared_ptr<const MonoSamples> sound, VoiceLevels levels, bool loop) override;
    void OnPause(bool isPaused) override;

private:
    class SoundDevice;

    std::shared_future<std::unique_ptr<SoundDevice>> device;
    bool hasToldSilence = false;
};

}  // namespace quelmora
