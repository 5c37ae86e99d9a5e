/*
 * Holds the lock rules as plain functions of their arguments: the economy mode, the flags and the
 * time since the first run all come from the caller. Lock lengths are in minutes and the time left
 * is in whole seconds.
 */
#include "creation/locks/lock_rules.h"

#include <algorithm>
#include <cctype>
#include <set>

#include <fmt/format.h>

namespace quelmora {

namespace {

using Mode = Economics::Mode;

constexpr int MINUTES_PER_HOUR = 60;
constexpr int MINUTES_PER_DAY = 24 * MINUTES_PER_HOUR;
constexpr int SECONDS_PER_DAY = 60 * MINUTES_PER_DAY;

}  // namespace

Refusal RefusalOf(Mode mode, ElementLocks locks) {
    // Checked first, so in this mode even an element with every lock goes through.
    if (mode == Mode::Gacha) return Refusal::None;
    if (locks.byQuest) return Refusal::Quest;
    if (locks.byTime) return Refusal::Time;
    return locks.byPrice ? Refusal::Price : Refusal::None;
}

LockMarks MarksOf(Mode mode, ElementLocks locks, int completedCreations) {
    constexpr int CREATIONS_BEFORE_QUEST_LOCKS_SHOW = 2;
    LockMarks marks{.showsPriceTag = locks.byPrice};
    if (mode == Mode::Gacha) marks.showsButton = !locks.byAlbum;
    if (mode == Mode::Inactive && locks.byQuest) {
        marks.showsButton = completedCreations >= CREATIONS_BEFORE_QUEST_LOCKS_SHOW;
        marks.showsQuestOverlay = true;
    }
    return marks;
}

int LongLockMinutes(int index, int count, bool isHurried) {
    constexpr int LOCKED_BUTTONS = 8;
    // With 20 buttons, index 11 gets 0, index 12 is place 0 and waits 60 minutes, index 13 waits
    // one day and index 19 seven days.
    const int place = index - (count - LOCKED_BUTTONS);
    if (place < 0) return 0;
    if (isHurried) return place + 1;
    return place == 0 ? MINUTES_PER_HOUR : place * MINUTES_PER_DAY;
}

int LockSecondsLeft(int lockMinutes, Ticks sinceFirstRun) {
    const double seconds = TotalSeconds(std::chrono::minutes(lockMinutes) - sinceFirstRun);
    // The cap stays a day below the largest int, so that the rounding up in LockDaysLeft can't
    // overflow.
    return static_cast<int>(std::clamp<double>(seconds, 0, std::numeric_limits<int>::max() - SECONDS_PER_DAY));
}

// 86400 seconds give 1 day, 86401 give 2, and 0 stays 0.
int LockDaysLeft(int secondsLeft) { return (secondsLeft + SECONDS_PER_DAY - 1) / SECONDS_PER_DAY; }

void UpdateTimeLocks(std::span<UnavailableElementData> entries, Ticks sinceFirstRun) {
    std::set<CreateElement::ElemType> lockedKinds;
    for (UnavailableElementData& entry : entries) {
        entry.secondsLeft = LockSecondsLeft(entry.lockMinutes, sinceFirstRun);
        entry.isAvailable = entry.secondsLeft == 0;
        // Only the first locked entry of a kind is enabled, so entries must come with rising lock
        // lengths. With locks of 60, 1440 and 2880 minutes, two hours after the first run the
        // first is available, the second counts down and the third is disabled.
        entry.isEnabled = !lockedKinds.contains(entry.elementType);
        if (!entry.isAvailable) lockedKinds.insert(entry.elementType);
    }
}

std::string GetNewIsUsedKey(CreateElement::ElemType type, int lockMinutes) {
    std::string kind = ToString(type);
    kind.front() = static_cast<char>(std::toupper(kind.front()));
    return fmt::format("New{}IsUsed{:02}", kind, lockMinutes);
}

}  // namespace quelmora
