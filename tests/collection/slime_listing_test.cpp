/*
 * Checks how the slimes of a list file and the names of saved slimes are sorted into titled
 * sections. Outline flattens a listing to one line per section, which leaves out entries that
 * belong to no section; the first test therefore counts listing.entries as well.
 */
#include <gmock/gmock.h>

#include "collection/gallery/slime_listing.h"

namespace quelmora {
namespace {

/// The sections as "Title: a b", with a user slime by its label.
std::vector<std::string> Outline(const SlimeListing& listing) {
    std::vector<std::string> lines;
    for (const SlimeSection& section : listing.sections) {
        std::string& line = lines.emplace_back(section.title + ":");
        for (const SlimeUIElement& entry : section.entries) line += " " + (entry.isUser ? entry.label : entry.name);
    }
    return lines;
}

TEST(SlimeListingTest, ReadsTheListFile) {
    // Hidden entries still count: in the row with Dev& only a is outlined, under A because that
    // heading opens no section, yet there are 3 entries. A cost that can't be read drops its
    // entry, unless costs aren't read at all.
    const struct {
        const char* file;
        ListingOptions options;
        std::vector<std::string> sections;
        std::size_t entries;
    } cases[] = {
        {"early\r\n# note\r\n\r\n ! Gold ; icon\r\n dir/a.slm ; 5;hex\nb",
         {},
         {"Tolli's Slimes: early", "Gold: a b"},
         3},
        {"!A\na;five\nb;2", {}, {"Tolli's Slimes:", "A: b"}, 1},
        {"!A\na;five", {.readsCosts = false}, {"Tolli's Slimes:", "A: a"}, 1},
        {"!Yucky\nmud\n!B\nb", {}, {"Tolli's Slimes:", "B: b"}, 1},
        {"!Yucky\nmud", {.showsYucky = true}, {"Tolli's Slimes:", "Yucky: mud"}, 1},
        {"!A\n__inner\n!Dev&\na\nb&", {}, {"Tolli's Slimes:", "A: a"}, 3},
        {"!A\n__inner\nb&", {.isDeveloper = true}, {"Tolli's Slimes:", "A: b", "Hidden - Development: __inner"}, 2},
        {"!Yucky\n__inner", {}, {"Tolli's Slimes:"}, 1},
    };
    for (const auto& [file, options, sections, entries] : cases) {
        const SlimeListing listing = ListSlimes({}, file, options);
        const std::vector<std::string> outline = Outline(listing);
        // The first section is for the player's own slimes. No saved names are given here, so it
        // is skipped.
        EXPECT_EQ(std::vector(outline.begin() + 1, outline.end()), sections) << file;
        EXPECT_EQ(listing.entries.size(), entries) << file;
    }
}

TEST(SlimeListingTest, SortsSavedSlimesIntoOwnGiftsAndQuests) {
    // The flags before the canister differ: 1 and 0 for the player's own slime, 0 and 0 for a
    // gift, 1 and 1 for the two quest slimes. The last name, with version 1-9-0, is listed
    // nowhere.
    const SlimeListing listing =
        ListSlimes({"__user_00001_9$2-6-0$a$1$1$dc@QQ==", "__user_00002_8$2-6-0$b$1$1$dc@Qg==",
                    "__user_5$2-6-0$c$0$0$dc@Qw==", "__user_6$2-6-0$d$1$0$dc@RA==", "__user_7$1-9-0$e$1$0$dc@RQ=="},
                   "", {});
    EXPECT_THAT(Outline(listing), testing::ElementsAre("My Slimes: D", "Gifts from Friends: C", "Tolli's Slimes: B A"));
    EXPECT_TRUE(listing.hasLocalUserSlimes);
}

}  // namespace
}  // namespace quelmora
