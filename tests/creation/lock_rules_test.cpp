/*
 * Checks the rules for locked elements as plain functions, without a screen. The same set of locks
 * goes through two separate decisions: whether a tap is refused and for which reason, and which
 * marks the button wears. Other tests cover how long the locks last, how they open in turn, and
 * how days and setting keys are written.
 */
#include <gtest/gtest.h>

#include "creation/locks/lock_rules.h"

namespace quelmora {
namespace {

using namespace std::chrono_literals;
using Mode = Economics::Mode;
using ElemType = CreateElement::ElemType;

constexpr ElementLocks EVERY_LOCK{true, true, true, true};

TEST(LockRules, TheFirstReasonRefusesInEveryModeButGacha) {
    // Quest comes before time and time before price. An album lock alone refuses nothing.
    const std::pair<ElementLocks, Refusal> cases[] = {
        {{}, Refusal::None},
        {{.byAlbum = true}, Refusal::None},
        {{.byPrice = true}, Refusal::Price},
        {{.byTime = true, .byPrice = true}, Refusal::Time},
        {EVERY_LOCK, Refusal::Quest},
    };
    for (const auto& [locks, refusal] : cases) {
        for (const Mode mode : {Mode::Inactive, Mode::Legacy, Mode::Active}) EXPECT_EQ(RefusalOf(mode, locks), refusal);
        EXPECT_EQ(RefusalOf(Mode::Gacha, locks), Refusal::None);
    }
}

TEST(LockRules, EachModeShowsItsOwnMarks) {
    // Rows name just the marks that differ from the default, in which the button is shown. With a
    // quest lock in Inactive mode one creation still hides the button and two reveal it. Gacha
    // hides an album-locked button even after five.
    const struct {
        Mode mode;
        ElementLocks locks;
        int creations;
        LockMarks marks;
    } cases[] = {
        {Mode::Inactive, {.byQuest = true}, 1, {.showsButton = false, .showsQuestOverlay = true}},
        {Mode::Inactive, {.byQuest = true}, 2, {.showsQuestOverlay = true}},
        {Mode::Inactive, {.byAlbum = true}, 0, {}},
        {Mode::Legacy, {.byQuest = true, .byAlbum = true}, 0, {}},
        {Mode::Gacha, {.byAlbum = true}, 5, {.showsButton = false}},
        {Mode::Gacha, {}, 0, {}},
        {Mode::Active, EVERY_LOCK, 0, {.showsPriceTag = true}},
    };
    // The row is taken by reference, so its address minus the array's start gives the index to
    // print on failure.
    for (const auto& row : cases) EXPECT_EQ(MarksOf(row.mode, row.locks, row.creations), row.marks) << &row - cases;
}

TEST(LockRules, LongLocksFallOnTheLastEightButtons) {
    // The first of the eight waits an hour, the rest one to seven days: button 11 gets 7 * 1440 =
    // 10080 minutes. With the flag set the steps shrink to single minutes, 1 to 8.
    const int expected[] = {0, 0, 0, 0, 60, 1440, 2880, 4320, 5760, 7200, 8640, 10080};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(LongLockMinutes(i, 12, false), expected[i]);
        EXPECT_EQ(LongLockMinutes(i, 12, true), std::max(0, i - 3));
    }
}

TEST(LockRules, LocksOfOneKindComeUpOneAfterAnother) {
    // The child entry has a different type and so a queue of its own: it is next from the start,
    // though three shorter locks precede it.
    std::vector<UnavailableElementData> entries{{.lockMinutes = 10},
                                                {.lockMinutes = 20},
                                                {.lockMinutes = 30},
                                                {.lockMinutes = 40, .elementType = ElemType::child}};
    // The update changes the entries in place, so the calls below build on one another and must go
    // forward in time.
    const auto at = [&entries](Ticks time) {
        UpdateTimeLocks(entries, time);
        std::string states;
        for (const auto& entry : entries) states += entry.isAvailable ? "free " : entry.isEnabled ? "next " : "later ";
        return states;
    };
    EXPECT_EQ(at(599s), "next later later next ");
    // The 600 second lock already opens half a second early, though not a full second early, and
    // the next proto moves up in the same update.
    EXPECT_EQ(at(599'500ms), "free next later next ");
    EXPECT_EQ(at(1h), "free free free free ");
}

TEST(LockRules, DaysRoundUpAndKeysKeepTheirStoredForm) {
    EXPECT_EQ(LockDaysLeft(86'400), 1);
    EXPECT_EQ(LockDaysLeft(86'401), 2);
    // Minutes are padded to two digits and longer numbers stay whole. These strings name saved
    // settings, so another format would no longer find the values already stored.
    EXPECT_EQ(GetNewIsUsedKey(ElemType::proto, 1), "NewProtoIsUsed01");
    EXPECT_EQ(GetNewIsUsedKey(ElemType::decocolor, 1440), "NewDecocolorIsUsed1440");
}

}  // namespace
}  // namespace quelmora
