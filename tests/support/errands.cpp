/*
 * Bundles longer courses of play out of script commands, and plants a slime in the data folder
 * without playing. PlayASlime and PlayWell both open waiting capsules before they choose or make a
 * slime.
 */
#include "support/errands.h"

#include "collection/capsules/gacha_manager.h"
#include "core/storage/slime_storage.h"
#include "platform/files.h"
#include "play/sample_gift.h"
#include "play/screen.h"
#include "slime/slimer.h"

namespace quelmora {

namespace {

// While one waits, every change of slime leads to the album.
void OpenCapsules(Player& player) {
    player.Run("go-home");
    while (GachaManager::GachaCount() > 0 && FindShown("GachaAvailablePanel")) {
        // Ends at home, where the panel for a further capsule would show again.
        player.Run("tap GachaAvailablePanel\nwait 1\ntap OpenButton\nwait 1\ngo-home");
    }
}

}  // namespace

void PlayASlime(Player& player) {
    OpenCapsules(player);
    player.Run("include steps/play-a-slime.play\ndown 0 0.5 0.5\nframes 2\nmove 0 0.6 0.5\nframes 1");
    // Has to be asked while the finger is still down, right after its move.
    if (!Slimer::Instance().Fingers().IsFingerActive()) Fail("the slime doesn't feel the finger");
    player.Run("up 0\nframes 1");
}

void PlayWell(Player& player) {
    player.Run("set-int OnBoardComplete 1\nset-int Coinss 20000\nremote EnergyActive 1");
    OpenCapsules(player);
    player.Run("include steps/make-a-slime.steps\ngo-home");
    player.Run("open-link " + SampleGiftLink("gold", "firstGift") + "\ninclude steps/open-gift.play\ngo-home");
    // One slime was made, one came as a gift and one was won.
    player.Run("include steps/win-first-level.play\ngo-home\nexpect files Slimes 3");
}

std::string PlantSlime(const std::string& label, const std::string& uuid, bool isLocal, bool isQuest) {
    using namespace SlimeStorage;
    constexpr std::string_view ORIGINAL = "gummy-party";
    const std::string name = CreateUserFname(uuid, isLocal, isQuest, label, "dc");
    SlimeData slime = GetSlimeData(ORIGINAL);
    slime.slimeUUID = uuid;
    SaveSlimeData(GetPersistentFname(name), slime);
    // The icon is stored under the record's name, which ties the two together.
    Device().files->Write(GetPersistentIconFname(name), Device().files->Read(GetAssetIconFname(ORIGINAL)));
    return name;
}

}  // namespace quelmora
