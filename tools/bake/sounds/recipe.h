#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quelmora {

/// Each grain draws its own value from between the two, evenly on a logarithmic scale.
struct Between {
    float low = 0;
    float high = 0;
};

/// An overtone of a pitched voice.
struct Partial {
    float ratio;
    float gain;
    float damping;  ///< how much faster than the fundamental it dies away
};

/// Grains of one kind: what they sound like and when they come. docs/sounds.md explains each field.
struct SoundLayer {
    enum class Source { Partials, Noise, Throat };

    Source source = Source::Partials;
    std::vector<Partial> partials;
    Between pitch{440, 440};
    Between length{0.1f, 0.1f};
    Between gain{1, 1};
    std::vector<float> glide{1};
    std::vector<float> mouth{1};
    std::optional<float> swell;
    float resonance = 2;
    float wobbleRate = 0;
    float wobbleDepth = 0;

    float at = 0;
    float rate = 0;
    int clump = 1;
    float clumpSpan = 0;
    std::vector<float> notes;  ///< in hertz; 0 is a rest
    float step = 0;
};

struct SoundRecipe {
    std::string name;
    float seconds = 0;
    bool isLoop = false;
    float loudness = 0;  ///< of the loudest stretch, in decibels below full scale
    float room = 0;
    std::vector<SoundLayer> layers;
};

/// The recipes of one file. A mistake in it is an exception that names the clip.
std::vector<SoundRecipe> ParseSoundRecipes(const std::string& text);

}  // namespace quelmora
