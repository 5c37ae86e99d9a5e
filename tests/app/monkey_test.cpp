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
        player.Run(fmt::format("monkey {}", FromEnvironment("MONKEY_STEPS", 250)));
        PlayASlime(player);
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
