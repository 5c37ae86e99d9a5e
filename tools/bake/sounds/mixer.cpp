/*
 * Renders a sound recipe to 16-bit samples. Run adds the layers' grains into one float buffer,
 * then the room's echoes, then the closing fade of a clip that doesn't loop. Master comes last, so
 * that the loudness it sets counts all of these. One generator, seeded from the recipe's name,
 * serves every random draw, so an added or moved draw changes the ones after it.
 */
#include "bake/sounds/mixer.h"

#include <algorithm>
#include <cmath>

#include "bake/sounds/grain.h"

namespace quelmora {

namespace {

constexpr float CEILING = 0.89f;

class Mixer {
public:
    explicit Mixer(const SoundRecipe& recipe) : recipe(recipe), mix(SampleCount(recipe.seconds)) {
        std::seed_seq seed(recipe.name.begin(), recipe.name.end());
        dice.seed(seed);
    }

    MonoSamples Run() {
        for (const SoundLayer& layer : recipe.layers) AddLayer(layer);
        if (recipe.room > 0) AddRoom();
        if (!recipe.isLoop) FadeEnd();
        return Master();
    }

private:
    // Spreads evenly by ratio, so low has to be above 0, which ReadBetween makes sure of. A range
    // with equal ends gives that value but still uses up a roll.
    float Draw(Between range) { return range.low * std::pow(range.high / range.low, Chance(dice)); }

    void AddLayer(const SoundLayer& layer) {
        if (layer.rate > 0) return Scatter(layer);
        if (layer.notes.empty()) return AddClump(layer, layer.at, Draw(layer.pitch), 1);
        // A rest adds no sound but keeps its place, as the time comes from the note's index. A
        // step of 0 sounds all the notes at once.
        for (std::size_t i = 0; i < layer.notes.size(); ++i) {
            if (layer.notes[i] > 0) AddClump(layer, layer.at + static_cast<float>(i) * layer.step, layer.notes[i], 1);
        }
    }

    // One clump somewhere in each slot of time: irregular, but with no hole that would mark a loop's turn.
    void Scatter(const SoundLayer& layer) {
        const float span = recipe.seconds - layer.at;
        // Rounded up, so a rate of 3 over 2.5 seconds makes 8 slots.
        const float slots = std::ceil(layer.rate * span);
        for (float slot = 0; slot < slots; ++slot) {
            const float progress = (slot + Chance(dice)) / slots;
            const float fade = recipe.isLoop ? 1 : (1 - progress) * (1 - progress);
            AddClump(layer, layer.at + progress * span, Draw(layer.pitch), fade);
        }
    }

    void AddClump(const SoundLayer& layer, float time, float pitch, float gain) {
        AddGrain(layer, time, pitch, gain);
        for (int i = 1; i < layer.clump; ++i) {
            const float delay = Chance(dice) * layer.clumpSpan;
            AddGrain(layer, time + delay, pitch * Draw({0.75f, 1.33f}), gain);
        }
    }

    void AddGrain(const SoundLayer& layer, float time, float pitch, float gain) {
        gain *= Draw(layer.gain);
        std::size_t at = SampleCount(time);
        for (const float sample : RenderGrain(layer, pitch, Draw(layer.length), dice)) {
            // A one-shot drops what runs past its end. A loop wraps it: in 100 samples, position
            // 105 lands on 5.
            if (at >= mix.size() && !recipe.isLoop) return;
            mix[at++ % mix.size()] += sample * gain;
        }
    }

    // Echoes that lose their treble each time round. A loop goes through twice, so that its tail meets its start.
    void AddRoom() {
        constexpr std::size_t DELAYS[] = {1301, 1559, 1847, 2111, 2473, 2903};
        constexpr float FEEDBACK = 0.74f;
        constexpr float BRIGHTNESS = 0.45f;
        // Kept apart, as mix changes while later lines still need the sound without echoes.
        const Waveform dry = mix;
        const float share = recipe.room / std::size(DELAYS);
        const std::size_t leadIn = recipe.isLoop ? dry.size() : 0;
        // Each delay has its own feedback line, where the value read at i was written one delay
        // earlier. The lengths share no factor, which keeps the echoes from falling together, and
        // feedback below 1 makes them die away.
        for (const std::size_t delay : DELAYS) {
            Waveform line(delay);
            float echo = 0;
            for (std::size_t i = 0; i < leadIn + dry.size(); ++i) {
                echo += BRIGHTNESS * (line[i % delay] - echo);
                line[i % delay] = dry[i % dry.size()] + FEEDBACK * echo;
                if (i >= leadIn) mix[i - leadIn] += share * echo;
            }
        }
    }

    void FadeEnd() {
        const std::size_t count = mix.size() / 6;
        for (std::size_t i = 0; i < count; ++i)
            mix[mix.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(count);
    }

    // The ear sums over about a tenth of a second, so a shorter click needs a higher peak to be as loud.
    float LoudestLevel() const {
        constexpr std::size_t WINDOW = SampleCount(0.1f);
        double energy = 0;
        double most = 0;
        for (std::size_t i = 0; i < mix.size(); ++i) {
            energy += mix[i] * mix[i] - (i < WINDOW ? 0 : mix[i - WINDOW] * mix[i - WINDOW]);
            most = std::max(most, energy);
        }
        return static_cast<float>(std::sqrt(most / WINDOW));
    }

    // A stray peak is rounded off, where turning the whole clip down would upset the balance.
    MonoSamples Master() const {
        const float level = LoudestLevel();
        // At a loudness of -20 the target is 0.1, so a level of 0.05 gives a gain of 2. Silence
        // gets 0 rather than a division by zero.
        const float gain = level > 0 ? std::pow(10.0f, recipe.loudness / 20) / level : 0;
        MonoSamples sound{SAMPLE_RATE, {}};
        for (const float sample : mix) {
            // tanh stays within 1, so the result stays within 0.89 of full scale and fits 16 bits.
            const float limited = CEILING * std::tanh(sample * gain / CEILING);
            sound.samples.push_back(static_cast<std::int16_t>(std::lround(limited * INT16_MAX)));
        }
        return sound;
    }

    const SoundRecipe& recipe;
    Waveform mix;
    std::mt19937 dice;
};

}  // namespace

MonoSamples MixSound(const SoundRecipe& recipe) { return Mixer(recipe).Run(); }

}  // namespace quelmora
