#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/storage/slime_file.h"
#include "core/storage/slime_names.h"

namespace quelmora {

struct FileNotFoundException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace GameUtils {

struct FetchResult {
    Bytes bytes;
    std::string error;  ///< empty when the file was read
};

FetchResult ReadFromFile(const std::string& path);

}  // namespace GameUtils

/// Where slimes are kept. A `name` has no folder and no ending.
namespace SlimeStorage {

constexpr std::string_view SLIME_PATH = "Slimes/";
constexpr std::string_view ICON_PATH = "Icons/";
constexpr std::string_view SLIME_ENDING = ".slm";
constexpr std::string_view ICON_ENDING = ".jpg";

std::string GetPersistentFilePath();
std::string GetPersistentIconPath();
std::string GetPersistentFname(std::string_view name);
std::string GetAssetFname(std::string_view name);
std::string GetPersistentIconFname(std::string_view name);
std::string GetAssetIconFname(std::string_view name);

/// The player's copy when there is one, else the packaged one.
std::string SolveSlimeFilename(std::string_view name);

/// The record, migrated and safe to apply. Both log and throw `SerializationException`.
SlimeData GetSlimeData(std::string_view name);
SlimeData CreateSlimeDataFromBytes(ByteView file, std::string_view name);

/// Whole or not at all. Throws `FileError`.
void SaveSlimeData(const std::string& path, const SlimeData& slime);

/// Clears away the icons of the player's slimes that have no slime file, which saves and deletions that died half-way
/// left behind. Only for the start, before the slimes' folder is made: an icon goes only when that folder was there as
/// a folder of its own, not one that an earlier start made in its place, was read whole and holds nothing of the
/// slime's file name, a link that leads nowhere included. An icon that can't be removed is logged and the rest still
/// go. Throws `FileError` when the icons can't be listed.
void RemoveIconsWithoutSlimes();

/// Makes the slimes' and the icons' folders where they are missing, after `RemoveIconsWithoutSlimes`. A slimes' folder
/// made while the icons of the player's slimes are there is noted as a stand-in, so that no later start removes those
/// icons for want of their slimes: the folder that holds them may only be away for a while. Throws `FileError`.
void CreateFolders();

}  // namespace SlimeStorage

}  // namespace quelmora
