#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/storage/slime_ui_element.h"

namespace quelmora {

/// The tabs of the selection, in their order on screen.
enum class GalleryGroup { User, Album, Quest, Premade };

constexpr std::string_view MY_SLIMES_TITLE = "My Slimes";
constexpr std::string_view GIFTS_TITLE = "Gifts from Friends";
constexpr std::string_view QUEST_SLIMES_TITLE = "Tolli's Slimes";

struct SlimeSection {
    std::string title;
    std::string icon;  ///< the name of a texture under "UI/", or empty
    GalleryGroup group;
    std::vector<SlimeUIElement> entries;
};

struct SlimeListing {
    std::vector<SlimeSection> sections;

    /// Also those that no section shows.
    std::vector<SlimeUIElement> entries;
    bool hasLocalUserSlimes = false;
};

struct ListingOptions {
    bool isDeveloper = false;
    bool showsYucky = false;
    bool readsCosts = true;
};

/// The player's slimes, by the names of their files, and then the built-in ones of the list file. Each line of that is
/// "# a comment", "!Title;icon" or "name;cost;jar", and one that ends in "&" shows only to developers.
SlimeListing ListSlimes(const std::vector<std::string>& savedNames, std::string_view listFile, ListingOptions options);

}  // namespace quelmora
