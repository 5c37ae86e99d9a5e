#pragma once

#include <functional>
#include <string>

#include "core/economy/economics.h"
#include "platform/clock.h"

namespace quelmora {

/// The supply that prices quest levels while the remote configuration switches it on, and its timed refill.
class QuestEnergy : public Component, public Singleton<QuestEnergy> {
public:
    static constexpr int MAX_ENERGY = 100;
    static constexpr int NO_LEVEL = -999;

    static Economics::Mode EnergyMode();
    static bool IsOn() { return EnergyMode() == Economics::Mode::Active; }

    int Energy() const { return energy; }
    bool EnergyFull() const { return energy >= MAX_ENERGY; }
    void AddEnergy(int count);

    int GetQuestEnergyCost() const;
    bool IsEnergyForQuestAvailable() const { return energy >= GetQuestEnergyCost(); }
    bool EnergyBuyQuest();

    /// Gives one attempt back.
    void EnergyAward() { AddEnergy(GetQuestEnergyCost()); }

    Ticks TimeToFullEnergy() const;

    /// Minutes and seconds until the next refill step.
    std::string GetEnergyTimerValue() const;

    std::function<int()> currentLevelIndex = [] { return NO_LEVEL; };

    /// With the amount that was added, which may be 0.
    Signal<int> energyChanged;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void Refill();
    Ticks GetNextRefillInterval(UtcTime now) const { return lastRefillTime + ENERGY_REFILL_TIMESPAN - now; }
    void SetLastRefillTime(UtcTime time);

    static constexpr std::chrono::seconds ENERGY_REFILL_TIMESPAN{1};

    int energy = MAX_ENERGY;
    UtcTime lastRefillTime;
};

}  // namespace quelmora
