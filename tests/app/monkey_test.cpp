#include <algorithm>
#include <cstdlib>

#include "support/errands.h"
#include "support/game_fixture.h"

namespace quelmora {
namespace {

// `make monkey` sets these for its long runs.
int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : fallback;
}

class MonkeyTest : public GameFixture {
protected:
    MonkeyTest() : GameFixture({.seed = static_cast<std::uint64_t>(FromEnvironment("MONKEY_SEED", 1))}) {}

    void LetLoose() {
        // A dead end that a later restart would clear is only found by looking often.
        constexpr int STEPS_BETWEEN_CHECKS = 250;
        for (int left = FromEnvironment("MONKEY_STEPS", 250); left > 0; left -= STEPS_BETWEEN_CHECKS) {
            player.Run(fmt::format("monkey {}", std::min(left, STEPS_BETWEEN_CHECKS)));
            PlayASlime(player);
        }
    }
};

TEST_F(MonkeyTest, FromAnEmptyFolder) { LetLoose(); }

TEST_F(MonkeyTest, FromAWellPlayedFolder) {
    PlayWell(player);
    player.Run("restart");
    LetLoose();
}

}  // namespace
}  // namespace quelmora
