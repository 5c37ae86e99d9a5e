/*
 * Turns the names of saved slimes and the text of the list file into sections for the tabs and one
 * flat list of entries. The player's sections come first; then the file is read line by line,
 * where a header opens a section and the entries after it join the latest one. Lines of internal
 * slimes are held back and read last, behind a header of their own for developers.
 */
#include "collection/gallery/slime_listing.h"

#include <algorithm>
#include <filesystem>

#include "core/util/text.h"
#include "platform/support/log.h"

namespace quelmora {

namespace {

using GameUtils::Trim;

GalleryGroup GroupOfSection(std::string_view title) {
    // Titles other than these three fall to the built-in tab, as the usual headers of the list
    // file do.
    if (title == MY_SLIMES_TITLE || title == GIFTS_TITLE) return GalleryGroup::User;
    return title == QUEST_SLIMES_TITLE ? GalleryGroup::Quest : GalleryGroup::Premade;
}

class Lister {
public:
    Lister(const std::vector<std::string>& savedNames, ListingOptions options)
        : savedNames(savedNames), options(options) {}

    // Callable only on a temporary, because the listing is moved out and the object is spent.
    SlimeListing List(std::string_view listFile) && {
        AddSavedSlimes();
        std::vector<std::string> heldBack;
        for (const std::string& line : GameUtils::Split(listFile, '\n')) {
            if (SlimeStorage::IsSlimeInternal(line)) {
                // The mark makes ReadLine treat the line as one for developers. A mark already
                // there does no harm, since ReadLine erases each "&".
                heldBack.push_back(std::string(Trim(line)) + '&');
            } else {
                ReadLine(line);
            }
        }
        if (!heldBack.empty()) ReadLine("!Hidden - Development;categoryUserIcon&");
        for (const std::string& line : heldBack) ReadLine(line);
        return std::move(listing);
    }

private:
    void AddSavedSlimes() {
        std::vector<SlimeUIElement> own, gifts, quests;
        for (const std::string& name : savedNames) {
            SlimeNameInfo info;
            // A name that can't be parsed is left out. Being a gift is tested before being a quest
            // slime, so a quest slime that isn't local lands among the gifts.
            if (!SlimeUIElement::ParseName(name, info)) continue;
            (!info.isLocal ? gifts : info.isQuest ? quests : own).emplace_back(name, 0, "", "", true);
        }
        std::ranges::reverse(quests);  // the latest level first
        // Gifts and quest slimes don't count here.
        listing.hasLocalUserSlimes = !own.empty();

        // The own and the quest section are added even when empty, because the gallery places a
        // control in each.
        AddSection(MY_SLIMES_TITLE, "categoryUserIcon", own);
        if (!gifts.empty()) AddSection(GIFTS_TITLE, "categoryGiftIcon", gifts);
        AddSection(QUEST_SLIMES_TITLE, "categoryQuestIcon", quests);
    }

    void AddSection(std::string_view title, std::string_view icon, const std::vector<SlimeUIElement>& entries = {}) {
        listing.sections.push_back({std::string(title), std::string(icon), GroupOfSection(title), entries});
        listing.entries.insert(listing.entries.end(), entries.begin(), entries.end());
    }

    void ReadLine(std::string_view text) {
        std::string line(Trim(text));
        if (line.empty() || line.starts_with('#')) return;
        const bool isForDevelopers = line.ends_with('&');
        if (isForDevelopers) std::erase(line, '&');
        if (line.starts_with('!')) {
            ReadHeader(line, isForDevelopers);
        } else if (!isSkipping) {
            ReadEntry(line, isForDevelopers);
        }
    }

    void ReadHeader(std::string line, bool isForDevelopers) {
        // Any header ends the skipping, even one that adds no section for this player. Otherwise
        // held-back entries would be lost after a skipped section, though they belong in the flat
        // list.
        isSkipping = false;
        if (isForDevelopers && !options.isDeveloper) return;

        std::erase(line, '!');
        const std::vector<std::string> fields = GameUtils::Split(line, ';');
        // Entries of a skipped section are left out of the flat list too.
        isSkipping = Trim(fields[0]) == "Yucky" && !options.showsYucky;
        if (!isSkipping) AddSection(Trim(fields[0]), fields.size() > 1 ? Trim(fields[1]) : "");
    }

    void ReadEntry(const std::string& line, bool isForDevelopers) {
        const std::vector<std::string> fields = GameUtils::Split(line, ';');
        // A missing cost, or costs switched off, give 0; only a field that can't be parsed leaves
        // this empty.
        const std::optional<int> cost = fields.size() > 1 && options.readsCosts ? GameUtils::ParseInt(fields[1]) : 0;
        if (!cost) return Log::Warning("Invalid cost in the slime list: {}", line);

        // `stem` drops folders and the last extension: "set/goo.png" becomes "goo".
        const std::string name = std::filesystem::path(Trim(fields[0])).stem();
        // The reference points into `listing.entries` and holds only until the next entry is
        // added, so the section takes its copy right away.
        const SlimeUIElement& entry =
            listing.entries.emplace_back(name, *cost, isForDevelopers ? "[ " + line + " ]" : "",
                                         fields.size() > 2 ? fields[2] : "", std::ranges::count(savedNames, name) > 0);
        if (!isForDevelopers || options.isDeveloper) listing.sections.back().entries.push_back(entry);
    }

    // Held by reference, so the names must outlive the Lister.
    const std::vector<std::string>& savedNames;
    ListingOptions options;
    SlimeListing listing;
    bool isSkipping = false;
};

}  // namespace

SlimeListing ListSlimes(const std::vector<std::string>& savedNames, std::string_view listFile, ListingOptions options) {
    return Lister(savedNames, options).List(listFile);
}

}  // namespace quelmora
