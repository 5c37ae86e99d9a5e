/*
 * Sends the live slime through the real gift path: it borrows a new identity, is saved to a
 * temporary file, becomes a link and goes to the receiver. The slimer has its own name and
 * identifier back before the receiver starts.
 */
#include "app/developer/dummy_gift.h"

#include "collection/gifts/gift_creator.h"
#include "collection/gifts/gift_receiver.h"
#include "core/storage/slime_names.h"
#include "core/storage/slime_storage.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/support/log.h"
#include "slime/slimer.h"

namespace quelmora {

void DummyGiftRecieve(bool isDuplicate) {
    Slimer& slimer = Slimer::Instance();
    // The identifier is swapped first because the new name is built from it.
    const std::string ownUuid = std::exchange(slimer.slimeUUID, SlimeStorage::CreateSlimeUUID());
    const std::string ownName = std::exchange(
        slimer.slimeName,
        SlimeStorage::CreateUserFname(slimer.slimeUUID, true, false, slimer.displayLabel, slimer.canisterID));
    const std::string path = SlimeStorage::GetPersistentFname(slimer.slimeName);
    SlimeStorage::SaveSlimeData(path, slimer.Capture());

    GiftCreator& creator = GiftCreator::Instance();
    creator.boxColor = Color::Rgb(0x00FFFF);
    creator.ribbonColor = Color::Rgb(0x0000FF);
    const std::string link = creator.CreateLongGiftLink(LinkForm::Plain);

    Device().files->Remove(path);
    // The own name and identifier are put back after this, so changes it makes to them do not
    // last.
    if (isDuplicate) slimer.InitSlimeAndSave(false, true, false);
    slimer.slimeName = ownName;
    slimer.slimeUUID = ownUuid;

    Log::Info(">>> gift url: {}", link);
    GiftReceiver::Instance().Init(link);
}

}  // namespace quelmora
