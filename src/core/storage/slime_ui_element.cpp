/*
 * Turns the file name of a stored slime into a gallery entry and keeps the purchase and use of
 * each entry in the settings. The constructor has `ParseName` fill the inherited fields and then
 * derives the jar, the shown label and the right to delete from them. The purchase methods share
 * one stored number for each name: -1 before a purchase, 0 right after it, and one more with each
 * use.
 */
#include "core/storage/slime_ui_element.h"

#include <limits>
#include <stdexcept>

#include "core/economy/economics.h"
#include "core/storage/slime_file.h"
#include "core/util/text.h"
#include "platform/platform.h"
#include "platform/settings_store.h"

namespace quelmora {

namespace {

constexpr DataVersion FIRST_VERSION_IN_NAMES{2, 0, 0};
constexpr int NEVER_BOUGHT = -1;

// The order of the fields in `CreateUserFname`; the two have to change together.
enum NameField : std::size_t { SORT_NUMBER, VERSION, UUID, IS_LOCAL, IS_QUEST, CANISTER };

std::string UsageKey(const std::string& name) { return "SlimePurchase-" + name; }

// Only 1 counts as true: "2" gives false, and text that isn't a number throws.
bool ParseFlag(const std::string& field) {
    const std::optional<int> number = GameUtils::ParseInt(field);
    if (!number) throw FormatException("Not a number: " + field);
    return *number == 1;
}

void ParseFields(const std::vector<std::string>& fields, SlimeNameInfo& info) {
    const auto required = [&fields](NameField field) -> const std::string& {
        if (field >= fields.size()) throw FormatException("Missing field");
        return fields[field];
    };
    // Stored before the range check, so a refused version stays in `info` after the failure.
    info.version = SlimeStorage::StrToVer(required(VERSION), '-');
    if (*info.version < FIRST_VERSION_IN_NAMES || *info.version > CURRENT_DATA_VERSION) {
        throw FormatException("Invalid version:" + SlimeStorage::VerToStr(*info.version, '.'));
    }
    info.uuid = required(UUID);
    info.isLocal = ParseFlag(required(IS_LOCAL));
    // The last two fields may be absent: a name that ends with `isLocal` is no quest and gets the
    // default jar.
    info.isQuest = fields.size() > IS_QUEST && ParseFlag(fields[IS_QUEST]);
    info.canisterID = fields.size() > CANISTER ? fields[CANISTER] : DEFAULT_CANISTER;
}

}  // namespace

const SlimeUIElement SlimeUIElement::EmptyElement;

// `isUser` reads the member through `this->`, since the parameter of the same name has been moved
// from by then. `name` is declared before `isUser` and is therefore set first.
SlimeUIElement::SlimeUIElement(std::string name, int cost, std::string_view extraLabel,
                               std::string_view fallbackCanister, bool isDeletionAllowed)
    : name(std::move(name)), cost(cost), isUser(this->name.starts_with(SlimeStorage::USER_SLIME_PREFIX)) {
    ParseName(this->name, *this);
    // `isQuest` comes from the name, so this has to follow `ParseName`.
    this->isDeletionAllowed = isDeletionAllowed && isQuest;
    if (canisterID.empty()) canisterID = fallbackCanister;
    localizedLabel = label + std::string(extraLabel);
}

bool SlimeUIElement::ParseName(std::string_view slimeName, SlimeNameInfo& info) {
    // Clears old values, but only the `SlimeNameInfo` part: an entry passed in keeps its `name`
    // and `cost`.
    info = {};
    const std::vector<std::string> halves = GameUtils::Split(slimeName, '@');
    // Decoded ahead of the fields, so the label survives when their parsing fails.
    if (halves.size() > 1) info.label = SlimeStorage::DecodeSlimeLabel(halves[1]);
    try {
        const std::vector<std::string> fields = GameUtils::Split(halves[0], '$');
        // A name without `$` gives a single field; it is a built-in slime, keeps the defaults and
        // counts as a success.
        if (fields.size() > 1) ParseFields(fields, info);
        return true;
    } catch (const std::exception& error) {
        Log::Error("Metadata error: {}, error: {}", slimeName, error.what());
        return false;
    }
}

int SlimeUIElement::Cost() const { return Economics::Instance().IsGallerySlimePurchasable() ? cost : 0; }

int SlimeUIElement::UsageValue() const { return Settings().GetInt(UsageKey(name), NEVER_BOUGHT); }

bool SlimeUIElement::IsPurchased() const {
    if (Cost() != 0 && UsageValue() < 0) Purchase();
    return true;
}

bool SlimeUIElement::IsAvailable(int credits) const { return !IsPurchased() && credits >= Cost(); }

bool SlimeUIElement::IsNew() const { return Cost() > 0 && UsageValue() == 0; }

bool SlimeUIElement::IsBuyLockedVisible() const { return !IsPurchased() && Economics::Instance().Credits() < Cost(); }

bool SlimeUIElement::IsBuyAvailableVisible() const { return IsAvailable(Economics::Instance().Credits()); }

void SlimeUIElement::Purchase() const { Settings().SetInt(UsageKey(name), 0); }

void SlimeUIElement::Use() const {
    // `IsPurchased` runs first and lifts a priced entry from -1 to 0, so its first use stores 1.
    // The upper limit keeps the addition from overflowing.
    if (IsPurchased() && UsageValue() < std::numeric_limits<int>::max())
        Settings().SetInt(UsageKey(name), UsageValue() + 1);
}

}  // namespace quelmora
