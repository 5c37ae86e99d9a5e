/*
 * Builds, recognises and decodes the file names in which a player's slime carries its own
 * metadata. Such a name is the prefix, a sort number, then version, identifier, two flags and jar
 * id with a `$` before each, and after an `@` the label in Base64. `CreateUserFname` and
 * `IsUserFname` hold the two sides of this form, so a change to one needs the same change in the
 * other.
 */
#include "core/storage/slime_names.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include <openssl/sha.h>

#include "core/record/serialization_exception.h"
#include "core/storage/slime_storage.h"
#include "core/util/encoding.h"
#include "core/util/text.h"
#include "engine/math/random.h"
#include "platform/clock.h"
#include "platform/platform.h"

namespace quelmora {

namespace SlimeStorage {
namespace {

// The seconds left until this day shrink as time passes, which gives newer names the smaller
// number. After it they turn negative, and `IsSortNumber` therefore accepts a minus sign.
constexpr std::chrono::sys_days SORT_EPOCH = std::chrono::year{2100} / 1 / 1;
constexpr std::size_t MAX_UUID_LENGTH = 64;
constexpr std::size_t MAX_CANISTER_ID_LENGTH = 4;
constexpr std::size_t MAX_FILE_NAME_BYTES = 255;
// Room for the longer ending is kept free, so that the slime and its icon can share one name: 255
// - 4 = 251 bytes.
constexpr std::size_t MAX_NAME_BYTES = MAX_FILE_NAME_BYTES - std::max(SLIME_ENDING.size(), ICON_ENDING.size());

bool IsDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsSortNumber(std::string_view text) { return IsDigits(text.starts_with('-') ? text.substr(1) : text); }

bool IsNameVersion(std::string_view text) {
    const std::vector<std::string> numbers = GameUtils::Split(text, '-');
    return numbers.size() == 3 && std::all_of(numbers.begin(), numbers.end(), IsDigits);
}

bool IsFlag(std::string_view text) { return text == "0" || text == "1"; }

// The slash is left out because it would split a file name into folders. Empty text passes, so a
// slime without a label still has a valid name.
bool IsLabel64(std::string_view text) {
    const auto isBase64 = [](char c) { return GameUtils::IsAsciiAlphaNum(c) || c == '+' || c == '_' || c == '='; };
    return std::all_of(text.begin(), text.end(), isBase64);
}

}  // namespace

// The player's prefix begins with two underscores as well, hence the second test.
bool IsSlimeInternal(std::string_view name) { return name.starts_with("__") && !name.starts_with(USER_SLIME_PREFIX); }

std::string GetSortableFilename(std::string_view prefix, std::string_view suffix) {
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(SORT_EPOCH - Device().clock->UtcNow());
    return fmt::format("{}{}{}", prefix, left.count(), suffix);
}

std::string CreateUserFname(std::string_view uuid, bool isLocal, bool isQuest, std::string_view label,
                            std::string_view canisterID, std::string_view namePrefix) {
    RequireValidUuid(uuid);
    // `:d` writes the flags as 1 and 0, the only forms that `IsFlag` accepts; without it they
    // would read "true" and "false".
    const std::string fields = fmt::format("${}${}${:d}${:d}${}@", VerToStr(CURRENT_DATA_VERSION, '-'), uuid, isLocal,
                                           isQuest, SafeCanisterId(canisterID));
    const std::string name = GetSortableFilename(fmt::format("{}{}", USER_SLIME_PREFIX, namePrefix), fields);

    // `std::min` keeps the unsigned subtraction from wrapping round to a huge number when the name
    // alone is already over the limit; the room is then 0.
    const std::size_t roomForBase64 = MAX_NAME_BYTES - std::min(name.size(), MAX_NAME_BYTES);
    // Base64 makes 4 characters of every 3 bytes, begun groups included, so only whole groups are
    // counted: room for 150 characters gives 150 / 4 * 3 = 111 bytes of label, which become 148
    // characters.
    return name + GameUtils::Base64NoSlashEncode(GameUtils::ShortenUtf8(label, roomForBase64 / 4 * 3));
}

bool IsUserFname(std::string_view name) {
    constexpr std::size_t LEVEL_DIGITS = 5;
    enum Field { SORT_NUMBER, VERSION, UUID, IS_LOCAL, IS_QUEST, CANISTER, FIELD_COUNT };
    if (!name.starts_with(USER_SLIME_PREFIX)) return false;
    name.remove_prefix(USER_SLIME_PREFIX.size());
    // Steps over an optional prefix of five digits and an underscore, such as "00012_". The size
    // test comes first so that the character after the digits exists.
    if (name.size() > LEVEL_DIGITS && IsDigits(name.substr(0, LEVEL_DIGITS)) && name[LEVEL_DIGITS] == '_')
        name.remove_prefix(LEVEL_DIGITS + 1);

    const std::size_t at = name.find('@');
    // The search found the first `@`, and a second one in the label fails here, as it is no Base64
    // character.
    if (at == std::string_view::npos || !IsLabel64(name.substr(at + 1))) return false;
    const std::vector<std::string> fields = GameUtils::Split(name.substr(0, at), '$');
    // The count is compared first, which makes the indexing after it valid. A jar id passes when
    // `SafeCanisterId` leaves it unchanged, which also admits the default one.
    return fields.size() == FIELD_COUNT && IsSortNumber(fields[SORT_NUMBER]) && IsNameVersion(fields[VERSION]) &&
           IsValidUuid(fields[UUID]) && IsFlag(fields[IS_LOCAL]) && IsFlag(fields[IS_QUEST]) &&
           SafeCanisterId(fields[CANISTER]) == fields[CANISTER];
}

std::string DecodeSlimeLabel(std::string_view encodedLabel) {
    try {
        // A slash can't come from a file name, so text that has one is taken for ordinary Base64.
        const bool isPlain = encodedLabel.find('/') != std::string_view::npos;
        return isPlain ? GameUtils::Base64Decode(encodedLabel) : GameUtils::Base64NoSlashDecode(encodedLabel);
    } catch (const FormatException&) {
        Log::Warning("Invalid label format: {}", encodedLabel);
        return {};
    }
}

bool IsValidUuid(std::string_view uuid) {
    const auto isUriSafe = [](char c) { return GameUtils::IsAsciiAlphaNum(c) || c == '-' || c == '_'; };
    return !uuid.empty() && uuid.size() <= MAX_UUID_LENGTH && std::all_of(uuid.begin(), uuid.end(), isUriSafe);
}

void RequireValidUuid(std::string_view uuid) {
    if (!IsValidUuid(uuid)) throw SerializationException("Invalid slime UUID");
}

std::string SafeCanisterId(std::string_view canisterID) {
    const bool isValid =
        GameUtils::CountCharacters(canisterID) <= MAX_CANISTER_ID_LENGTH && GameUtils::IsAlphaNum(canisterID);
    return std::string(isValid ? canisterID : DEFAULT_CANISTER);
}

std::string CreateSlimeUUID() { return GameUtils::Base64UriSafeEncode(Random::NewUuid()); }

std::string GetHashStr(std::string_view text) {
    std::array<std::uint8_t, SHA_DIGEST_LENGTH> digest;
    SHA1(AsBytes(text).data(), text.size(), digest.data());
    // The format applies to each byte in turn, with a leading zero where needed: 10 becomes "0a",
    // and the 20 bytes always give 40 characters.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace SlimeStorage

}  // namespace quelmora
