/*
 * Checks each sound recipe in the content folder against the clip that was baked from it, and
 * checks that a faulty recipe is reported under its clip's name. The recipes supply the expected
 * length and whether the clip loops, while the samples come from the loaded asset. The baked audio
 * therefore has to be there before these tests run.
 */
#include <cmath>

#include "bake/disk.h"
#include "bake/sounds/recipe.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "support/engine_fixture.h"
#include "support/test_data.h"

namespace quelmora {
namespace {

using Samples = std::vector<std::int16_t>;

// The root mean square as a share of full scale: a constant 16384 gives about 0.5. The samples
// must not be empty, or this divides zero by zero.
double Level(const Samples& samples) {
    double energy = 0;
    for (const double sample : samples) energy += sample * sample;
    return std::sqrt(energy / static_cast<double>(samples.size())) / INT16_MAX;
}

// The largest step between neighbours in the first and the last few milliseconds.
int LargestStepNearEnds(const Samples& samples) {
    // Needs at least 100 samples, since `late - 1` reaches back to the hundredth from the end.
    int largest = 0;
    for (std::size_t i = 1; i < 100; ++i) {
        const std::size_t late = samples.size() - i;
        largest =
            std::max({largest, std::abs(samples[i] - samples[i - 1]), std::abs(samples[late] - samples[late - 1])});
    }
    return largest;
}

using BakedSounds = EngineFixture;

TEST_F(BakedSounds, AreAudibleUnclippedAndFreeOfClicks) {
    int checked = 0;
    for (const Path& file : FilesUnder(TestData("../../content/sounds").lexically_normal(), ".json")) {
        const Bytes text = ReadFile(file);
        for (const SoundRecipe& recipe : ParseSoundRecipes({text.begin(), text.end()})) {
            SCOPED_TRACE(recipe.name);
            const AudioClipPtr clip = Assets::Instance().LoadClip("Audio/" + recipe.name);
            ASSERT_TRUE(clip);
            const Samples& samples = clip->sound.samples;
            EXPECT_NEAR(clip->Duration(), recipe.seconds, 0.001);
            EXPECT_EQ(Level(samples) > 0.02, recipe.name != "silence");
            // The unary plus turns the maximum into an int, the type that the negated minimum
            // already has, so that std::max accepts the pair.
            EXPECT_LT(std::max(-std::ranges::min(samples), +std::ranges::max(samples)), 0.9 * INT16_MAX);
            if (recipe.isLoop) {
                // A loop jumps from its last sample to its first, so that jump may be no larger
                // than the steps around it.
                EXPECT_LE(std::abs(samples.front() - samples.back()), LargestStepNearEnds(samples));
            } else {
                EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 100);
            }
            ++checked;
        }
    }
    // A missing folder yields no files, and without this the test would pass having checked
    // nothing.
    EXPECT_GT(checked, 0);
}

TEST(SoundRecipes, AMistakeNamesItsClip) {
    try {
        ParseSoundRecipes(R"({"honk": {"seconds": 1, "loudness": -20, "layers": [{"voice": "goose"}]}})");
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Sound honk: unknown voice goose");
    }
}

}  // namespace
}  // namespace quelmora
