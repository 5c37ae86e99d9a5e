/*
 * Bakes slimes from JSON written to a temporary folder and checks the records, the errors, the
 * slime list and the relief maths. The fixture first writes a defaults template. Bake then writes
 * its argument as `slime.json`, resolves it through SlimeSources and hands the merged JSON to
 * ReadSlimeRecord, so a value may come from the defaults, a parent or the slime itself. Files stay
 * in the folder for the length of one test, which lets a test author a parent before it bakes the
 * child.
 */
#include <gmock/gmock.h>

#include "bake/disk.h"
#include "bake/pieces/relief.h"
#include "bake/slimes/blob_surface.h"
#include "bake/slimes/slime_list.h"
#include "bake/slimes/slime_record.h"
#include "bake/slimes/slime_sources.h"
#include "play/device/temporary_folder.h"

namespace quelmora {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class SlimeBaking : public testing::Test {
protected:
    SlimeBaking() {
        Author("templates/defaults", R"({
            "feel": {"physicsSpeed": 0.4, "velocityDecay": 0.1, "flipProtectionLevel": "Med"},
            "sounds": {"kind": "wet", "pitch": 1, "startVolume": 0.5, "stopVolume": 0.4},
            "light": {"color": "#fff", "angles": [0, 0, 0], "ambient": "#888", "rotates": false},
            "shape": "dollop", "decorations": []})");
    }

    void Author(const std::string& name, std::string_view json) {
        WriteFile(folder.Path() / (name + ".json"), AsBytes(json));
    }

    SlimeData Bake(std::string_view json) {
        Author("slime", json);
        return ReadSlimeRecord(Authored(SlimeSources(folder.Path()).Resolve("slime")), decorations);
    }

    const TemporaryFolder folder;
    const Decorations decorations{{"beads", {.name = "beads", .count = 100, .pieces = {{"a"}, {"b"}, {"c"}}}}};
};

TEST_F(SlimeBaking, ASlimeOverridesOnlyWhatItStates) {
    Author("parent", R"({"feel": {"physicsSpeed": 0.8}, "sounds": {"kind": "clay"}, "tint": "#f00"})");
    const SlimeData slime = Bake(R"({"inherits": "parent", "sounds": {"pitch": 2}, "tint": null,
        "decorations": [{"name": "beads", "count": 7, "colors": ["#000", "#fff"]}]})");

    // Each value shows one layer of the merge: 0.1 comes from the defaults and 0.8 from the
    // parent. The stop sound mixes all three, with clay from the parent, pitch 2 from the slime
    // and volume 0.4 from the defaults.
    EXPECT_FLOAT_EQ(slime.velocityDecay, 0.1f);
    EXPECT_FLOAT_EQ(slime.physicsSpeed, 0.8f);
    EXPECT_EQ(slime.audioStop, (AudioSourceData{"stop_clay", 2, 0.4f}));
    // A null in the slime takes away the parent's tint rather than counting as a wrong value.
    EXPECT_FALSE(slime.overrideTextureHue);
    EXPECT_EQ(slime.ChildCount(), 7);
    // The decoration has three pieces and the slime gives two colours, so the third piece starts
    // again at the first colour, black.
    EXPECT_EQ(slime.decoData.at(0).childMaterials.at(2)->color, BLACK);
}

TEST_F(SlimeBaking, AMistakeFailsTheBakeAndIsNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"feel": {"physicSpeed": 1}})", "Unknown key: physicSpeed"},
        {R"({"tint": "red"})", "Not a colour"},
        {R"({"inherits": "nobody"})", "No slime is named nobody"},
        {R"({"inherits": "slime"})", "inherits from itself"},
        {R"({"decorations": ["beans"]})", "No decoration is named beans"},
        {R"({"tint": })", "slime.json"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { Bake(mistake.first); }, ThrowsMessage<std::runtime_error>(HasSubstr(mistake.second)));
    }
    EXPECT_THAT([] { ReadBlobSurface("glossy"); }, ThrowsMessage<std::runtime_error>(HasSubstr("glossy")));
}

TEST(SlimeList, HidesWhatTheSectionsLeaveOutAndRefusesUnknownNames) {
    EXPECT_EQ(CompleteSlimeList("# note\n!Yucky;icon\nsnot;500;tub\n", {"snot", "beads", "__base"}),
              "!Yucky;icon\nsnot;500;tub\n!Unlisted;categoryUserIcon&\n__base\nbeads&\n");
    EXPECT_THROW(CompleteSlimeList("snott\n", {"snot"}), std::runtime_error);
}

TEST(Relief, ADiscInflatesToABall) {
    constexpr int RADIUS = 50;
    constexpr int MIDDLE = 64;
    Pixels disc(2 * MIDDLE, 2 * MIDDLE);
    for (int y = 0; y < disc.height; ++y) {
        for (int x = 0; x < disc.width; ++x) disc.At(x, y).a = std::hypot(x - MIDDLE, y - MIDDLE) < RADIUS ? 255 : 0;
    }
    const Relief ball = Relief(disc).Inflated(1000);
    EXPECT_NEAR(ball.At(MIDDLE, MIDDLE), RADIUS, 1);
    // A ball of radius 50 has the height sqrt(50² - 30²) = 40 at 30 pixels from its middle.
    EXPECT_NEAR(ball.At(MIDDLE + 30, MIDDLE), 40, 1);
}

}  // namespace
}  // namespace quelmora
