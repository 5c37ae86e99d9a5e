#pragma once

#include <deque>

#include "engine/scene/component.h"
#include "platform/support/singleton.h"

namespace quelmora {

/// Pays awards a moment late, so that the balance grows as the flying coins land.
class CoinAwards : public Component, public Singleton<CoinAwards> {
public:
    void AddCall(int coins);
    void PayAll();

private:
    struct Award {
        int coins;
        float dueTime;
    };

    void OnUpdate() override;

    // The app may never come back, so whatever is waiting is paid now.
    void OnPause(bool /*isPaused*/) override { PayAll(); }
    void OnQuit() override { PayAll(); }

    void PayOldest();

    std::deque<Award> waiting;
};

}  // namespace quelmora
