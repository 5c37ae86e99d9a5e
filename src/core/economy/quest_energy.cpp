/*
 * Holds a supply of energy that quest levels use up and that refills with the clock. The amount
 * and the time of the last refill are both stored, so `Refill` can make up for time spent outside
 * the app. Changes to the supply go through `AddEnergy`, which clamps, stores and announces them.
 * While the remote switch is off, levels cost nothing and no refill runs.
 */
#include "core/economy/quest_energy.h"

#include <algorithm>

#include "core/util/dates.h"
#include "core/util/developer_keys.h"
#include "platform/platform.h"
#include "platform/remote_config.h"
#include "platform/settings_store.h"

namespace quelmora {

namespace {

constexpr std::string_view ENERGY_KEY = "energy";
constexpr std::string_view ENERGY_LAST_REFILL_KEY = "energyLastRefill";
constexpr int ENERGY_REFILL_AMOUNT = 20;

constexpr int CHEAP_LEVELS = 10;
constexpr int CHEAP_LEVEL_COST = 10;
constexpr int LEVEL_COST = 20;

}  // namespace

Economics::Mode QuestEnergy::EnergyMode() {
    const bool isOn = Economics::IsCurrencyActive() && Device().remote->GetInt("EnergyActive", 0) != 0;
    return isOn ? Economics::Mode::Active : Economics::Mode::Inactive;
}

void QuestEnergy::OnCreate() {
    // A stored value outside the range is brought back into it.
    energy = std::clamp(Settings().GetInt(ENERGY_KEY, MAX_ENERGY), 0, MAX_ENERGY);
    lastRefillTime = GameUtils::GetPrefsDate(ENERGY_LAST_REFILL_KEY, UtcNow());
    // Stores the first run's time, or the next start would count from its own present.
    if (!Settings().HasKey(ENERGY_LAST_REFILL_KEY)) SetLastRefillTime(lastRefillTime);
}

void QuestEnergy::OnUpdate() {
    if (IsOn()) Refill();
    if (GameUtils::IsEditorKeyDown(Key::E)) EnergyBuyQuest();
}

// Pays every period that has passed, also while the app was closed. A full supply keeps the clock at the present.
void QuestEnergy::Refill() {
    const UtcTime now = UtcNow();
    int refilled = energy;
    // Moving the clock by whole periods keeps the remainder. With one-second periods, an energy of
    // 50 and 2.5 seconds passed, two steps give 90 and half a second counts towards the next.
    while (refilled < MAX_ENERGY && GetNextRefillInterval(now) <= Ticks::zero()) {
        refilled += ENERGY_REFILL_AMOUNT;
        SetLastRefillTime(lastRefillTime + ENERGY_REFILL_TIMESPAN);
    }
    // Otherwise time spent at full supply would be paid out as soon as some energy is used.
    if (refilled >= MAX_ENERGY) SetLastRefillTime(now);
    AddEnergy(refilled - energy);
}

void QuestEnergy::SetLastRefillTime(UtcTime time) {
    lastRefillTime = time;
    GameUtils::SetPrefsDate(ENERGY_LAST_REFILL_KEY, time);
}

void QuestEnergy::AddEnergy(int count) {
    energy = std::clamp(energy + count, 0, MAX_ENERGY);
    Settings().SetInt(ENERGY_KEY, energy);
    energyChanged.Emit(count);
}

int QuestEnergy::GetQuestEnergyCost() const {
    if (!IsOn()) return 0;
    // `NO_LEVEL` is negative and so falls under the cheap price.
    return currentLevelIndex() < CHEAP_LEVELS ? CHEAP_LEVEL_COST : LEVEL_COST;
}

bool QuestEnergy::EnergyBuyQuest() {
    if (!IsEnergyForQuestAvailable()) return false;
    AddEnergy(-GetQuestEnergyCost());
    return true;
}

Ticks QuestEnergy::TimeToFullEnergy() const {
    if (EnergyFull()) return Ticks::zero();
    // Counts the steps after the next one. From 50 it is 49 / 20 = 2, so three in all; from 60 it
    // is 39 / 20 = 1, where without the -1 a step too many would be counted.
    const int furtherSteps = (MAX_ENERGY - energy - 1) / ENERGY_REFILL_AMOUNT;
    return GetNextRefillInterval(UtcNow()) + furtherSteps * ENERGY_REFILL_TIMESPAN;
}

std::string QuestEnergy::GetEnergyTimerValue() const {
    // The format drops fractions, so the added second makes 0.4 seconds left read "00:01" and not
    // "00:00".
    const std::chrono::hh_mm_ss left(GetNextRefillInterval(UtcNow()) + std::chrono::seconds(1));
    return fmt::format("{:02}:{:02}", left.minutes().count(), left.seconds().count());
}

}  // namespace quelmora
