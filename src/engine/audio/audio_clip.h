/*
 * Pairs mono samples with a name and works out their length.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/audio_output.h"

namespace quelmora {

struct AudioClip {
    std::string name;
    MonoSamples sound;

    // In seconds: 22050 samples at 44100 per second last 0.5.
    float Duration() const { return static_cast<float>(sound.samples.size()) / static_cast<float>(sound.sampleRate); }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace quelmora
