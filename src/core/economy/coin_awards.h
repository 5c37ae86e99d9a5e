#pragma once

#include <deque>
#include <functional>

#include "engine/scene/component.h"
#include "platform/support/singleton.h"

namespace quelmora {

/// Pays awards a moment late, so that the balance grows as the flying coins land.
class CoinAwards : public Component, public Singleton<CoinAwards> {
public:
    /// `settle` runs as the coins land, so that what it stores is committed with them.
    void AddCall(int coins, std::function<void()> settle = {});
    void PayAll();

private:
    struct Award {
        int coins;
        float dueTime;
        std::function<void()> settle;
    };

    void OnUpdate() override;

    // The app may never come back, so whatever is waiting is paid now.
    void OnPause(bool /*isPaused*/) override { PayAll(); }
    void OnQuit() override { PayAll(); }

    void PayOldest();

    std::deque<Award> waiting;
};

}  // namespace quelmora
