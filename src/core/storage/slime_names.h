#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/record/data_version.h"

namespace quelmora {

/// What the name of a player's slime says about it; the defaults are those of a built-in slime.
struct SlimeNameInfo {
    bool operator==(const SlimeNameInfo&) const = default;

    std::optional<DataVersion> version;
    std::string uuid;
    bool isLocal = true;  ///< false for a gift
    bool isQuest = false;
    std::string label;
    std::string canisterID;
};

namespace SlimeStorage {

constexpr std::string_view USER_SLIME_PREFIX = "__user_";

/// A built-in slime that the gallery doesn't list.
bool IsSlimeInternal(std::string_view name);

/// Puts a number between the two that makes newer names sort first.
std::string GetSortableFilename(std::string_view prefix, std::string_view suffix);

/// A bad jar id becomes the default one, and a label too long for a file name is shortened.
/// Throws `SerializationException` for a bad identifier.
std::string CreateUserFname(std::string_view uuid, bool isLocal, bool isQuest, std::string_view label,
                            std::string_view canisterID, std::string_view namePrefix = {});

/// Whether the name has the form that `CreateUserFname` gives, field by field.
bool IsUserFname(std::string_view name);

/// Empty, with a warning, for text that isn't Base64.
std::string DecodeSlimeLabel(std::string_view encodedLabel);

/// URL-safe Base64, of 1 to 64 characters.
bool IsValidUuid(std::string_view uuid);

/// Throws `SerializationException` unless it is valid.
void RequireValidUuid(std::string_view uuid);

/// The id itself when it is 1 to 4 letters or digits, else `DEFAULT_CANISTER`.
std::string SafeCanisterId(std::string_view canisterID);

std::string CreateSlimeUUID();

/// SHA-1 in lower-case hexadecimal.
std::string GetHashStr(std::string_view text);

}  // namespace SlimeStorage

}  // namespace quelmora
