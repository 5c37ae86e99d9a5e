/*
 * Finds out which version ran last and applies, oldest first, the changes of the releases after
 * it. ReadPreviousVersion has to run first, because VersionUpgrade ends by overwriting the stored
 * version. Each change has its own comparison with the previous version, so a player who skipped
 * several releases gets all of theirs in one start. The changes reach into the settings, the
 * credits and the unlocked elements of the catalogue.
 */
#include "app/start_up/version_upgrade.h"

#include <array>
#include <cmath>

#include "core/catalogue/create_data.h"
#include "core/economy/economics.h"
#include "core/usage/installation.h"
#include "core/util/dates.h"
#include "platform/platform.h"
#include "platform/settings_store.h"
#include "shell/screens/slime_switcher.h"

namespace quelmora {

namespace {

// What was free before release 4.00 stays unlocked for those who played it.
constexpr std::array FORMER_COLORS{"Maroon",       "Purple",    "Eggplant",   "Ultramarine", "SkyBlue",
                                   "ForestGreen",  "PondGreen", "Gold",       "Copper",      "Brown",
                                   "Silver",       "Iron",      "PastelBlue", "PastelGreen", "PastelPurple",
                                   "PastelYellow", "Salmon",    "Bronze",     "Olive",       "Ruby"};
constexpr std::array FORMER_PROTOS{
    "__proto_sticky",      "__proto_clear",           "__proto_chunky",       "__proto_fluffy",   "__milky",
    "__proto_putty",       "__proto_watery",          "__proto_clay",         "__proto_metallic", "__proto_airy",
    "__proto_bubbly",      "__proto_crunchy",         "__proto_jiggly",       "__proto_cloud",    "__proto_glittery",
    "__proto_holographic", "__proto_crunchy_rainbow", "__proto_thermochromic"};
// These are look-up keys, so their uneven spelling has to match the catalogue's.
constexpr std::array FORMER_DECOS{
    "__deco_hearts",      "__glitter-hexa",       "__deco_cheerios",  "__deco_brix",
    "__deco_candy",       "__deco_foam",          "orbeez",           "__deco_googly_eyes",
    "__flower",           "__Stars_Decoration",   "__butterflies",    "__hollow_hearts",
    "__deco_fruit",       "__deco_leaves",        "__deco_mistletoe", "__deco_jelly_cube",
    "__deco_buttonCandy", "__deco_HalloweenCute", "__deco_ducklings", "__deco_Halloween",
    "__deco_gummybears",  "__deco_seashells",     "__deco_pompom",    "__trans_beads",
    "__deco_emoji",       "__deco_snowflake"};

template <class Element>
void UnlockInAlbum(const NameIndex<Element>& index, std::span<const char* const> names, std::string_view kind) {
    // A name that the index lacks is logged and passed over, so one element gone from the
    // catalogue doesn't keep the rest locked.
    for (const char* name : names) {
        if (Element* element = index.Find(name)) {
            element->AlbumUnlock();
        } else {
            Log::Error("Missing {} key: {}", kind, name);
        }
    }
}

void KeepFormerlyFreeElements() {
    const CreateData& catalogue = CreateData::Instance();
    UnlockInAlbum(catalogue.allProtoColors, FORMER_COLORS, "color");
    UnlockInAlbum(catalogue.allProtos, FORMER_PROTOS, "proto");
    UnlockInAlbum(catalogue.allDecos, FORMER_DECOS, "deco");
}

void GrantFirstQuestRewards() {
    for (const char* name : {"__deco_foam", "__deco_pompom", "__milky", "__proto_cloud", "__proto_watery"}) {
        Settings().SetInt(fmt::format("{}{}", CreateElement::QUEST_UNLOCK_KEY, name), 1);
    }
}

// The badge's key got the length of the time lock added to it.
void RenameNewBadgeKey() { Settings().SetInt("NewProtoIsUsed01", Settings().GetInt("NewProtoIsUsed")); }

}  // namespace

Version ReadPreviousVersion() {
    using namespace std::chrono;
    SettingsStore& settings = Settings();
    const std::string_view key = Installation::CURRENT_VER_KEY;
    // An older form of the version, a float, is rewritten under the current key: 12.7 is rounded
    // down and becomes "0.12.0".
    if (!settings.HasKey(key) && settings.HasKey("appVersion")) {
        settings.SetString(key, fmt::format("0.{:.0f}.0", std::floor(settings.GetFloat("appVersion"))));
    }
    // A saved slime without any version marks an even older player, who gets 0.1.0 and a fixed
    // date for the first run. This comes after the step above, or a player with the float and a
    // slime would be taken for 0.1.0 too.
    if (!settings.HasKey(key) && settings.HasKey(SlimeSwitcher::SLIME_NAME_KEY)) {
        settings.SetString(key, "0.1.0");
        GameUtils::SetPrefsDate(Installation::FIRST_RUN_TIME_KEY, sys_days{2018y / May / 1}, DateKind::Unspecified);
    }
    return Installation::StoredVersion(key);
}

void VersionUpgrade(const Version& previous) {
    // The comparison is strict: a player coming from 0.3.0 skips the 0.3.0 step and starts with
    // the one for 0.4.0.
    const auto isBefore = [&previous](std::string_view version) { return previous < Version(version); };
    Economics& economics = Economics::Instance();

    if (isBefore("0.2.0")) economics.AddCredits(100);
    if (isBefore("0.3.0")) RenameNewBadgeKey();
    if (isBefore("0.4.0")) GrantFirstQuestRewards();
    if (isBefore("3.2.0")) CreateData::Instance().UnlockAll();
    // This replaces a first version that is already stored, while the next step only fills in a
    // missing one. Coming from 3.5.0, the player has 3.5.0 as the first version.
    if (isBefore("3.6.0")) Settings().SetString(Installation::FIRST_VER_KEY, previous.ToString());
    if (!Settings().HasKey(Installation::FIRST_VER_KEY))
        Settings().SetString(Installation::FIRST_VER_KEY, AppVersion());
    // The first version has to be settled by now. Someone coming from 3.5.0 meets both conditions;
    // someone who began with 3.7.0 fails the second.
    if (isBefore("3.80") && Installation::IsFirstVersionBefore(Version("3.6"))) economics.RewardCredits();
    if (isBefore("4.00")) {
        economics.MakeGallerySlimesPurchasable();
        KeepFormerlyFreeElements();
    }
    // Recorded after all the steps, so that the next start finds nothing left to do and doesn't
    // add the credits again.
    Settings().SetString(Installation::CURRENT_VER_KEY, AppVersion());
    Settings().Save();
}

}  // namespace quelmora
