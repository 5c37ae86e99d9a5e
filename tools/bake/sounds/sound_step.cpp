/*
 * Plans one WAV file for each recipe in the sound files. The recipes are parsed while planning, so
 * a mistake in one stops the planning, and only the mixing and encoding are left to the job.
 */
#include "bake/disk.h"
#include "bake/sounds/mixer.h"
#include "bake/steps.h"

namespace quelmora {

namespace {

Bytes EncodeWav(const MonoSamples& sound) {
    constexpr std::uint32_t SAMPLE_BYTES = 2;
    constexpr std::uint32_t FORMAT_BYTES = 16;
    constexpr std::uint32_t REST_OF_HEADER_BYTES = 36;
    const auto dataBytes = static_cast<std::uint32_t>(sound.samples.size()) * SAMPLE_BYTES;
    const auto rate = static_cast<std::uint32_t>(sound.sampleRate);

    Bytes file;
    const auto tag = [&file](std::string_view text) { file.insert(file.end(), text.begin(), text.end()); };
    const auto number = [&file](std::uint32_t value, int bytes) {
        // Lowest byte first, as the format wants: a rate of 44100 becomes the hex bytes 44 AC 00
        // 00.
        for (int i = 0; i < bytes; ++i) file.push_back(static_cast<std::uint8_t>(value >> 8 * i));
    };
    tag("RIFF");
    // This size leaves out the tag and itself, so one second at 44100 gives 36 + 88200.
    number(REST_OF_HEADER_BYTES + dataBytes, 4);
    tag("WAVEfmt ");
    number(FORMAT_BYTES, 4);
    number(1, 2);  // uncompressed
    number(1, 2);  // channels
    number(rate, 4);
    number(rate * SAMPLE_BYTES, 4);
    number(SAMPLE_BYTES, 2);
    number(SAMPLE_BYTES * 8, 2);
    tag("data");
    number(dataBytes, 4);
    for (const std::int16_t sample : sound.samples) number(static_cast<std::uint16_t>(sample), SAMPLE_BYTES);
    return file;
}

}  // namespace

void PlanSounds(Plan& plan) {
    for (const Path& file : FilesUnder(plan.content / "sounds", ".json")) {
        const Bytes text = ReadFile(file);
        for (const SoundRecipe& recipe : ParseSoundRecipes({text.begin(), text.end()})) {
            // The recipe is copied, since the job outlives the parsed list.
            plan.Add("Audio/" + recipe.name + ".wav", {file}, [recipe] { return EncodeWav(MixSound(recipe)); });
        }
    }
}

}  // namespace quelmora
