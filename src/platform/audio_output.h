#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/service.h"

namespace quelmora {

struct MonoSamples {
    int sampleRate = 0;
    std::vector<std::int16_t> samples;
};

struct VoiceLevels {
    float volume = 1;
    float pitch = 1;
    float pan = 0;  ///< -1 is left, 1 is right
};

/// One sound being played; it stops when this is destroyed.
class Voice {
public:
    virtual ~Voice() = default;
    virtual void SetLevels(VoiceLevels levels) = 0;
};

class AudioOutput : public Service {
public:
    /// Null when there is no sound device.
    virtual std::unique_ptr<Voice> Play(std::shared_ptr<const MonoSamples> sound, VoiceLevels levels, bool loop) = 0;
};

}  // namespace quelmora
