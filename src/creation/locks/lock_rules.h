#pragma once

#include <span>

#include "core/catalogue/unavailable_element_data.h"
#include "core/economy/economics.h"
#include "core/util/dates.h"

namespace quelmora {

/// What stands between the player and one element.
struct ElementLocks {
    bool byQuest = false;
    bool byTime = false;
    bool byPrice = false;
    bool byAlbum = false;
};

enum class Refusal { None, Quest, Time, Price };

/// Why the element can't be chosen now. Of several reasons the first counts.
Refusal RefusalOf(Economics::Mode mode, ElementLocks locks);

struct LockMarks {
    bool operator==(const LockMarks&) const = default;

    bool showsButton = true;
    bool showsQuestOverlay = false;
    bool showsPriceTag = false;
};

LockMarks MarksOf(Economics::Mode mode, ElementLocks locks, int completedCreations);

/// In the long-lock experiment the last eight of `count` buttons wait an hour, a day, two days and so on; with
/// `isHurried`, one minute more each. The others get 0.
int LongLockMinutes(int index, int count, bool isHurried);
/// Whole seconds, never negative.
int LockSecondsLeft(int lockMinutes, Ticks sinceFirstRun);
/// Rounded up.
int LockDaysLeft(int secondsLeft);
/// Works out, for each entry, its time left and whether its turn has come.
void UpdateTimeLocks(std::span<UnavailableElementData> entries, Ticks sinceFirstRun);

/// The setting that says that an element of this kind and lock length was used after its lock ran out.
std::string GetNewIsUsedKey(CreateElement::ElemType type, int lockMinutes);

}  // namespace quelmora
