#pragma once

#include <gtest/gtest.h>

#include "play/player.h"
#include "support/test_data.h"

namespace quelmora {

/// The whole game, played by script commands. An error in the log that the test didn't expect fails it.
class GameFixture : public testing::Test {
protected:
    explicit GameFixture(const DeviceOptions& options = {}) : player(options) {
        player.SetScriptFolder(TestData("../scripts"));
    }

    void TearDown() override { player.Finish(); }

    Player player;
};

}  // namespace quelmora
