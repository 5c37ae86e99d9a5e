#include "support/errands.h"

#include "slime/slimer.h"

namespace quelmora {

void PlayASlime(Player& player) {
    player.Run("include steps/play-a-slime.play\ndown 0 0.5 0.5\nframes 2\nmove 0 0.6 0.5\nframes 1");
    if (!Slimer::Instance().Fingers().IsFingerActive()) Fail("the slime doesn't feel the finger");
    player.Run("up 0\nframes 1");
}

void PlayWell(Player& player) {
    player.Run("set-int OnBoardComplete 1\nset-int Coinss 20000\nremote EnergyActive 1\nwait 1");
}

}  // namespace quelmora
