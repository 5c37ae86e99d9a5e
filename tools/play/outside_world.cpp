#include "play/outside_world.h"

#include "core/storage/slime_storage.h"
#include "platform/files.h"

namespace quelmora {

std::string OutsideWorld::SomeLink() { return Device().config.giftPageUrl + "?d=" + std::to_string(dice.Below(99)); }

void OutsideWorld::TapSomeNotification() {
    if (!device.record.scheduled.empty()) device.TapNotification(dice.OneOf(device.record.scheduled).first);
}

void OutsideWorld::ChangeAnswers() {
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
    return path + dice.OneOf(Device().files->List(path));
}

}  // namespace quelmora
