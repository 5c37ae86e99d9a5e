#include "bake/sounds/grain.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quelmora {

namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float HIGHEST_PITCH = 0.4f * SAMPLE_RATE;

/// A state-variable filter, which stays stable while its centre sweeps. Its gain at the centre is 1.
class BandPass {
public:
    float Step(float input, float centre, float resonance) {
        const float gain = std::tan(PI * std::min(centre, HIGHEST_PITCH) / SAMPLE_RATE);
        const float band = (bandState + gain * (input - lowState)) / (1 + gain * (gain + 1 / resonance));
        bandState = 2 * band - bandState;
        lowState += 2 * gain * band;
        return band / resonance;
    }

private:
    float bandState = 0;
    float lowState = 0;
};

float Along(const std::vector<float>& contour, float progress) {
    const float place = progress * static_cast<float>(contour.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return std::lerp(contour.at(index), contour[std::min(index + 1, contour.size() - 1)], place - std::floor(place));
}

float Rise(float progress) { return progress >= 1 ? 1 : 0.5f - 0.5f * std::cos(PI * progress); }

// A struck grain takes two of its own periods to rise, so low ones thump and high ones click.
float Envelope(const SoundLayer& layer, float progress, float periods) {
    constexpr float DECAY = 4.5f;
    constexpr float RELEASE = 0.2f;
    if (layer.swell) return Rise(progress / *layer.swell) * Rise((1 - progress) / (1 - *layer.swell));
    return Rise(periods / 2) * std::exp(-DECAY * progress) * Rise((1 - progress) / RELEASE);
}

float SumOfPartials(const SoundLayer& layer, double periods, float pitch, float progress) {
    float sum = 0;
    for (const Partial& partial : layer.partials) {
        if (pitch * partial.ratio > HIGHEST_PITCH) break;
        const auto phase = static_cast<float>(std::fmod(periods * partial.ratio, 1));
        sum += partial.gain * std::exp(-partial.damping * progress) * std::sin(2 * PI * phase);
    }
    return sum;
}

// Two filters in a row, since one leaves a hiss. The result is about as loud whatever the width of the band.
float FilteredNoise(BandPass (&filters)[2], float noise, float centre, float resonance) {
    const float level = std::sqrt(SAMPLE_RATE * resonance / (PI * centre));
    return level * filters[1].Step(filters[0].Step(noise, centre, resonance), centre, resonance);
}

// A buzz through the two resonances of a mouth, which opens from "oo" at 0 to "ah" at 1.
float Vowel(BandPass (&filters)[2], double periods, float opening) {
    const float buzz = 2 * static_cast<float>(std::fmod(periods, 1)) - 1;
    return 3 * filters[0].Step(buzz, std::lerp(300.0f, 720.0f, opening), 4) +
           2 * filters[1].Step(buzz, std::lerp(700.0f, 1200.0f, opening), 8);
}

}  // namespace

Waveform RenderGrain(const SoundLayer& layer, float pitch, float seconds, std::mt19937& dice) {
    Waveform grain(SampleCount(seconds));
    BandPass filters[2];
    double periods = 0;
    for (std::size_t i = 0; i < grain.size(); ++i) {
        const float progress = static_cast<float>(i) / static_cast<float>(grain.size());
        const float wobble = 1 + layer.wobbleDepth * std::sin(2 * PI * layer.wobbleRate * progress * seconds);
        const float pitchNow = pitch * Along(layer.glide, progress) * wobble;
        periods += pitchNow / SAMPLE_RATE;

        switch (layer.source) {
            case SoundLayer::Source::Partials: grain[i] = SumOfPartials(layer, periods, pitchNow, progress); break;
            case SoundLayer::Source::Noise:
                grain[i] = FilteredNoise(filters, 2 * Chance(dice) - 1, pitchNow, layer.resonance);
                break;
            case SoundLayer::Source::Throat: grain[i] = Vowel(filters, periods, Along(layer.mouth, progress)); break;
        }
        grain[i] *= Envelope(layer, progress, static_cast<float>(periods));
    }
    return grain;
}

}  // namespace quelmora
