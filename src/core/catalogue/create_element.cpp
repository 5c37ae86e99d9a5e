/*
 * Answers whether a catalogue element is locked and records its unlocks in the settings store,
 * under keys that end in the element's name. The album, quest and purchase locks are kept apart,
 * and the economy mode decides whether the latter two apply. The unlocking methods first ask the
 * matching query, so a repeated call changes nothing and returns false.
 */
#include "core/catalogue/create_element.h"

#include <array>
#include <cmath>

#include "core/catalogue/create_data.h"
#include "core/economy/economics.h"
#include "engine/scene/game_clock.h"
#include "platform/platform.h"
#include "platform/settings_store.h"

namespace quelmora {

namespace {

std::string KeyOf(std::string_view prefix, const std::string& name) { return std::string(prefix) + name; }

}  // namespace

std::string ToString(CreateElement::ElemType type) {
    // The order has to follow `ElemType`. The words are part of the stored album keys, so changing
    // one would lose earlier unlocks.
    constexpr std::array NAMES{"proto", "child", "color", "decocolor", "canister"};
    return NAMES.at(static_cast<std::size_t>(type));
}

int CreateElement::Weight() const {
    const int maxCost = CreateData::Instance().MaxCost();
    // With a highest cost of 1000, a cost of 300 weighs 4, rounded up from 3.33. A free element
    // weighs the full 1000, which also avoids a division by zero.
    return cost == 0 ? maxCost : static_cast<int>(std::ceil(static_cast<float>(maxCost) / static_cast<float>(cost)));
}

std::string CreateElement::AlbumUnlockKey() const { return fmt::format("AlbumUnlock.{}.{}", ToString(type), name); }

bool CreateElement::IsLockedInAlbum() const {
    return !IsNone() && cost != 0 && Settings().GetInt(AlbumUnlockKey()) == 0;
}

bool CreateElement::AlbumUnlock() {
    if (!IsLockedInAlbum()) return false;
    Settings().SetInt(AlbumUnlockKey(), 1);
    SetDirty();
    return true;
}

bool CreateElement::IsLockedByQuest() const {
    return Economics::EconomicsMode() != Economics::Mode::Gacha && questLevelUnlocking >= 0 && !IsUnlockedByQuest();
}

bool CreateElement::IsUnlockedByQuest() const {
    return questLevelUnlocking >= 0 && Settings().GetInt(KeyOf(QUEST_UNLOCK_KEY, name)) != 0;
}

bool CreateElement::QuestUnlock() {
    if (!IsLockedByQuest()) return false;
    Settings().SetInt(KeyOf(QUEST_UNLOCK_KEY, name), 1);
    Settings().Save();
    return true;
}

bool CreateElement::IsPurchased() const {
    return Economics::EconomicsMode() != Economics::Mode::Active || cost == 0 ||
           Settings().GetInt(KeyOf(PURCHASE_UNLOCK_KEY, name)) != 0;
}

bool CreateElement::Unlock() {
    if (IsPurchased()) return false;
    // Not saved here, unlike in `QuestUnlock`; `Purchase` adds the save.
    Settings().SetInt(KeyOf(PURCHASE_UNLOCK_KEY, name), 1);
    return true;
}

bool CreateElement::Purchase() {
    if (!Unlock()) return false;
    Settings().Save();
    return true;
}

void CreateElement::SetNew(bool value) {
    // A repeated value must not restart the entrance window.
    if (value == isNew) return;
    isNew = value;
    firstVisibleTime = GameTime();
    SetDirty();
}

bool CreateElement::IsFirstTimeVisible() {
    constexpr float ENTRANCE_WINDOW = 1.5f;
    if (!isNew || GameTime() - firstVisibleTime >= ENTRANCE_WINDOW) return false;
    // Closes the window, so that the next call returns false although the element is still new.
    firstVisibleTime = LONG_AGO;
    return true;
}

}  // namespace quelmora
