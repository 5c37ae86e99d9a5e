/*
 * Finds, loads and saves slime files in the player's folder and the packaged one, and looks after
 * the icons that belong to them. `GetSlimeData` picks a file, `ReadSlime` fetches it, and
 * `CreateSlimeDataFromBytes` decodes, migrates and validates it, which can also write an old slime
 * back with a new identifier. At the start `RemoveIconsWithoutSlimes` has to run before
 * `CreateFolders`, because a folder just made is empty and would make every icon look like a
 * stray. Where that folder is made beside icons of the player's, a note file inside it carries the
 * warning over to later starts.
 */
#include "core/storage/slime_storage.h"

#include <algorithm>

#include "core/record/validation.h"
#include "core/storage/migration.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/support/bytes.h"

namespace quelmora {

// A failed read is returned as text with empty `bytes` and not thrown, so the caller has to look
// at `error` to tell it from an empty file.
GameUtils::FetchResult GameUtils::ReadFromFile(const std::string& path) {
    try {
        return {.bytes = Device().files->Read(path)};
    } catch (const FileError& error) {
        return {.error = error.what()};
    }
}

namespace SlimeStorage {
namespace {

/// Left in a slimes' folder that the start had to make while icons of the player's slimes were there: the slimes may
/// be in a folder that is away for a while, and this empty one must not pass for it at later starts.
constexpr std::string_view STAND_IN_NOTE = ".made-while-the-slimes-were-away";

/// The icons that may be of the player's own slimes.
std::vector<std::string> PlayerIcons(const std::string& iconFolder) {
    std::vector<std::string> icons;
    for (const std::string& file : Device().files->List(iconFolder)) {
        // The name is tested without its ending, as `IsUserFname` expects. Icons with other names
        // are never listed and so never removed.
        if (file.ends_with(ICON_ENDING) && IsUserFname(file.substr(0, file.size() - ICON_ENDING.size())))
            icons.push_back(file);
    }
    return icons;
}

constexpr DataVersion FIRST_VERSION_WITH_UUID{2, 0, 0};

/// Only the player's own copy can be given an identifier for good.
void IdentifyLegacySlime(SlimeData& slime, std::string_view name, DataVersion fileVersion) {
    const std::string path = GetPersistentFname(name);
    // A slime that has only a packaged file, or none, returns here and stays without an
    // identifier, since nothing could be kept for the next load.
    if (!Device().files->Exists(path)) return;
    if (name.empty()) {
        throw SerializationException("Can't load legacy slime with no file name: " + VerToStr(fileVersion, '.'));
    }
    Log::Info("Updating slime with new UUID: {}", name);
    // Set before the save, so that the file holds the identifier and later loads don't have to
    // make another.
    slime.slimeUUID = CreateSlimeUUID();
    SaveSlimeData(path, slime);
}

SlimeData ReadSlime(const std::string& path, std::string_view name) {
    Log::Info("Loading slime data from: {}", path);
    const GameUtils::FetchResult file = GameUtils::ReadFromFile(path);
    try {
        return CreateSlimeDataFromBytes(file.bytes, name);
    } catch (const SerializationException&) {
        // A file that couldn't be read ends up here too: its bytes are empty, the header check
        // yields version 0.0.0 and decoding throws. `error` tells that case from real damage.
        Log::Warning("{}", file.error.empty() ? "This slime file is damaged: " + path : file.error);
        throw;
    }
}

}  // namespace

std::string GetPersistentFilePath() { return fmt::format("{}{}", Device().files->PersistentFolder(), SLIME_PATH); }

std::string GetPersistentIconPath() { return fmt::format("{}{}", Device().files->PersistentFolder(), ICON_PATH); }

std::string GetPersistentFname(std::string_view name) {
    return fmt::format("{}{}{}", GetPersistentFilePath(), name, SLIME_ENDING);
}

std::string GetAssetFname(std::string_view name) {
    return fmt::format("{}{}{}{}", Device().files->PackagedFolder(), SLIME_PATH, name, SLIME_ENDING);
}

std::string GetPersistentIconFname(std::string_view name) {
    return fmt::format("{}{}{}", GetPersistentIconPath(), name, ICON_ENDING);
}

std::string GetAssetIconFname(std::string_view name) {
    return fmt::format("{}{}{}{}", Device().files->PackagedFolder(), ICON_PATH, name, ICON_ENDING);
}

std::string SolveSlimeFilename(std::string_view name) {
    const std::string persistent = GetPersistentFname(name);
    // The packaged path is returned without a look at whether it exists; a missing file shows only
    // when it is read.
    return Device().files->Exists(persistent) ? persistent : GetAssetFname(name);
}

SlimeData GetSlimeData(std::string_view name) {
    const std::string path = SolveSlimeFilename(name);
    const std::string packaged = GetAssetFname(name);
    try {
        return ReadSlime(path, name);
    } catch (const SerializationException&) {
        // A damaged copy must not hide a built-in slime, least of all the one that stands in for any other.
        if (path == packaged || !Device().files->Exists(packaged)) throw;
    }
    // Outside the `try`, so that a failure of the packaged file as well goes on to the caller.
    return ReadSlime(packaged, name);
}

SlimeData CreateSlimeDataFromBytes(ByteView file, std::string_view name) {
    try {
        SlimeData slime = DecodeSlimeFile(file);
        // Migration comes first, so the validation judges the migrated record and not the old
        // layout.
        Migrate(slime);
        Validate(slime);

        const DataVersion fileVersion = GetDataVersion(file);
        // Both conditions must hold: a 1.4.0 file with an empty identifier gets one, while a 2.0.0
        // file is left as it is.
        if (fileVersion < FIRST_VERSION_WITH_UUID && slime.slimeUUID.empty())
            IdentifyLegacySlime(slime, name, fileVersion);
        // `front()` needs at least one element, hence the test for an empty list. This runs after
        // the save in `IdentifyLegacySlime`, so the name set here is not in the file written
        // there.
        if (slime.IsBeforeVersion(2, 3, 0) && !slime.decoData.empty()) slime.decoData.front().decoName = name;
        return slime;
    } catch (const std::runtime_error& error) {
        // Turns any `std::runtime_error` from the steps above into the one type that `ReadSlime`
        // and `GetSlimeData` catch; another type would skip the fallback to the packaged slime.
        Log::Error("{}", error.what());
        throw SerializationException(error.what());
    }
}

void SaveSlimeData(const std::string& path, const SlimeData& slime) {
    // An empty path is logged and nothing is written; the caller gets no exception.
    if (path.empty()) return Log::Error("Missing file name");
    // The whole file is built in memory before the write, so a failure while encoding leaves the
    // stored one untouched.
    const Bytes file = EncodeSlimeFile(slime, Device().config);
    Device().files->Write(path, file);
    Log::Info("Cutout '{}' saved (size={} KB)", path, file.size() / 1024);
}

void RemoveIconsWithoutSlimes() {
    Files& files = *Device().files;
    const std::string slimeFolder = GetPersistentFilePath();
    const std::string iconFolder = GetPersistentIconPath();
    const std::vector<std::string> strays = PlayerIcons(iconFolder);
    if (strays.empty()) return;
    // An unmounted drive, a folder moved away or one that can't be read holds the slimes all the same.
    std::vector<std::string> slimeEntries;
    try {
        slimeEntries = files.ListEveryEntry(slimeFolder);
    } catch (const FileError& error) {
        return Log::Warning("The slimes' icons stay, as their folder can't be looked through: {}", error.what());
    }
    // `binary_search` works only on sorted names, here and in the loop below, so this relies on
    // `ListEveryEntry` returning them in ascending order. Out of order, an existing slime could be
    // missed and its icon removed.
    if (std::ranges::binary_search(slimeEntries, STAND_IN_NOTE))
        return Log::Warning("The slimes' icons stay, as their folder was made while the slimes were away: {}",
                            slimeFolder);
    for (const std::string& icon : strays) {
        // Swaps the ending to get the slime's file name: for "x.jpg" it looks for "x.slm".
        const std::string slimeFile = icon.substr(0, icon.size() - ICON_ENDING.size()) + std::string(SLIME_ENDING);
        if (std::ranges::binary_search(slimeEntries, slimeFile)) continue;
        Log::Info("Removing the icon of a slime that isn't there: {}", icon);
        try {
            files.Remove(iconFolder + icon);
        } catch (const FileError& error) {
            Log::Warning("The icon stays: {}", error.what());
        }
    }
}

void CreateFolders() {
    Files& files = *Device().files;
    const std::string slimeFolder = GetPersistentFilePath();
    const std::string iconFolder = GetPersistentIconPath();
    // Has to be asked before `CreateFolder`, after which the folder is there in any case.
    const bool slimesMissing = !files.Exists(slimeFolder);
    files.CreateFolder(slimeFolder);
    files.CreateFolder(iconFolder);
    if (!slimesMissing) return;
    try {
        // Without icons of the player's there is nothing to protect, as on a first start, and no
        // note is written.
        if (PlayerIcons(iconFolder).empty()) return;
    } catch (const FileError&) {
        // Icons that can't be listed may be the player's all the same.
    }
    Log::Warning("The slimes' folder is missing; their icons stay until it is back: {}", slimeFolder);
    try {
        // As long as this file is in the folder, `RemoveIconsWithoutSlimes` returns before it
        // removes anything.
        files.Write(slimeFolder + std::string(STAND_IN_NOTE),
                    AsBytes("The game made this folder while the one with the slimes was missing. Their pictures "
                            "in Icons stay until that folder is back in this one's place.\n"));
    } catch (const FileError& error) {
        Log::Warning("The next start may take the slimes for gone: {}", error.what());
    }
}

}  // namespace SlimeStorage

}  // namespace quelmora
