/*
 * Makes up links, notification taps and answers for the scripted device, partly from what its
 * record says was shared or scheduled. New gift links are kept in `links`, so that a later call
 * can repeat one or cut it short.
 */
#include "play/outside_world.h"

#include "core/storage/slime_storage.h"
#include "platform/files.h"
#include "play/sample_gift.h"

namespace quelmora {

std::string OutsideWorld::SomeLink() {
    const std::vector<ShareRequest>& shares = device.record.shares;
    if (!shares.empty() && dice.OneIn(5)) return dice.OneOf(shares).text;
    // Also taken while no link is kept, as `OneOf` needs a range that isn't empty.
    if (links.empty() || dice.OneIn(2)) {
        const std::string slimeName = std::filesystem::path(SomePackagedFile(SlimeStorage::ICON_PATH)).stem();
        return links.emplace_back(SampleGiftLink(slimeName, "gift" + std::to_string(dice.Below(1'000'000))));
    }
    const std::string& link = dice.OneOf(links);
    // The length is below the full size, so a cut link always lacks its end and may be empty.
    return dice.OneIn(2) ? link : link.substr(0, dice.Below(link.size()));
}

void OutsideWorld::TapSomeNotification() {
    if (!device.record.scheduled.empty()) device.TapNotification(dice.OneOf(device.record.scheduled).first);
}

void OutsideWorld::ChangeAnswers() {
    // True three times in four.
    const auto mostly = [this] { return !dice.OneIn(4); };
    DeviceAnswers& answers = device.answers;
    for (bool* answer : {&answers.grantsPermissions, &answers.savesPhotos, &answers.supportsWallpaper,
                         &answers.setsWallpaper, &answers.hasAppsForLinks, &answers.isReachable}) {
        *answer = mostly();
    }
    answers.shareResult = mostly() ? DeviceAnswers().shareResult : ShareResult();
    answers.pickedPath = mostly() ? SomePackagedFile(SlimeStorage::ICON_PATH) : "";
}

std::string OutsideWorld::SomePackagedFile(std::string_view folder) {
    const std::string path = Device().files->PackagedFolder() + std::string(folder);
    // The parts are joined with no separator added, and the folder must hold at least one file.
    return path + dice.OneOf(Device().files->List(path));
}

}  // namespace quelmora
