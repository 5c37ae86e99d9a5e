// How the live slime becomes a record and a file, and the other way round.

#include "core/record/missing_slime_element_exception.h"
#include "core/storage/gift_payload.h"
#include "core/storage/preset_tints.h"
#include "core/storage/slime_names.h"
#include "core/storage/slime_storage.h"
#include "engine/render/image_codec.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/support/log.h"
#include "slime/slimer.h"

namespace quelmora {

SlimeData Slimer::Capture() const {
    SlimeData record{.canisterID = canisterID, .slimeUUID = slimeUUID, .recipeData = recipeData};
    sheet.parameters.Capture(record);
    sounds.Capture(record);
    look.Capture(record);
    decorations.Capture(record);
    return record;
}

// Init comes last, as it builds the new sheet from the parameters set here and takes the new
// levels of the start and stop sounds as their base.
void Slimer::Apply(const SlimeData& record) {
    slimeUUID = record.slimeUUID;
    canisterID = record.canisterID;
    recipeData = record.recipeData;
    sheet.parameters.Apply(record);
    sounds.Apply(record);
    look.Apply(record);
    decorations.ApplyChildren(record, true);
    Init();
}

void Slimer::Load(std::string_view name) {
    const PresetTints tints = PresetTintsOf(name);
    for (const int color : tints.colors) StartRoutine(look.ChangeColors(color));
    if (tints.changesMaterial) StartRoutine(look.ChangeMaterial());
    Apply(SlimeStorage::GetSlimeData(name));
}

void Slimer::ChangeSlime(const SlimeUIElement& element) {
    constexpr std::size_t GENERATED_UUID_LENGTH = 8;
    slimeName = element.name;
    uiElement = element;
    Load(slimeName);
    // A record without an id gets the first 8 characters of a hash of its name, so the same name
    // leads to the same id again.
    if (slimeUUID.empty()) {
        slimeUUID = SlimeStorage::GetHashStr(slimeName).substr(0, GENERATED_UUID_LENGTH);
        Log::Info("Empty slimeUUID. Generated: {}", slimeUUID);
    }
    displayLabel = element.label;
    sounds.audioSlimeStart->Play();
}

void Slimer::ChangeSlime(std::string_view name) {
    ChangeSlime(SlimeDirectory::Instance().SlimeNameToElement(std::string(name)));
}

void Slimer::CreateSlimeFromBase64Compressed(std::string_view payload) {
    // Decoded before anything is applied: a payload that can't be read throws here, with the slime
    // still as it was.
    const SlimeData record = SlimeStorage::CreateSlimeDataFromBase64Compressed(payload);
    // It has to be a named object, which lives until Apply has returned; a temporary would be gone
    // at the end of its own statement.
    const MissingSlimeElementException::Enabled missingElementsThrow;
    Apply(record);
}

// Works on a captured copy. The new id and name reach the live slime after WriteFiles has
// succeeded, so a failure leaves both as they were. Without `createUUID` the record keeps the live
// slime's id.
bool Slimer::InitSlimeAndSave(bool createUUID, bool isLocal, bool isQuest, std::string_view namePrefix) {
    SlimeData record = Capture();
    if (createUUID) record.slimeUUID = SlimeStorage::CreateSlimeUUID();
    const std::string name =
        SlimeStorage::CreateUserFname(record.slimeUUID, isLocal, isQuest, displayLabel, canisterID, namePrefix);
    if (const std::optional<SaveProblem> problem = WriteFiles(name, record)) {
        saveFailed.Emit(*problem);
        return false;
    }
    slimeUUID = record.slimeUUID;
    slimeName = name;
    // The list is made anew once both files are written, so that it can include the new slime.
    SlimeDirectory::Instance().CreateSlimeList();
    Log::Info("Saved slime to: {}", SlimeStorage::GetPersistentFname(name));
    return true;
}

// The icon goes first: the gallery lists slime files, so it never finds one without its picture.
std::optional<SaveProblem> Slimer::WriteFiles(const std::string& name, const SlimeData& record) const {
    Files& files = *Device().files;
    const std::string iconPath = SlimeStorage::GetPersistentIconFname(name);
    const std::string slimePath = SlimeStorage::GetPersistentFname(name);
    // The folders come before the files that go into them. A FileError from any of these steps
    // becomes the returned problem; other exceptions go on to the caller.
    try {
        files.CreateFolder(SlimeStorage::GetPersistentIconPath());
        files.CreateFolder(SlimeStorage::GetPersistentFilePath());
        SaveIcon(iconPath);
        SlimeStorage::SaveSlimeData(slimePath, record);
        return std::nullopt;
    } catch (const FileError& error) {
        Log::Error("Unable to save slime: {}", error.what());
        // Takes back an icon that was written before its slime file failed. Where a slime file
        // exists under this name, the icon stays with it.
        if (files.Exists(iconPath) && !files.Exists(slimePath)) Guarded([&] { files.Remove(iconPath); });
        return error.problem;
    }
}

void Slimer::SaveIcon(const std::string& path) const {
    constexpr int ICON_SIZE = 256;
    // A FileError passes through to the caller; WriteFiles turns it into a SaveProblem.
    Device().files->Write(path, EncodeJpeg(look.RenderSlimeIcon(ICON_SIZE)->GetPixels()));
}

// The icon goes last, for the same reason that it is written first.
void Slimer::DeleteSlime(const SlimeUIElement& element) {
    // When this throws, the error goes to the caller and the icon isn't touched. Once it has
    // succeeded the slime is gone, so trouble with the icon is merely logged.
    Device().files->Remove(SlimeStorage::GetPersistentFname(element.name));
    try {
        Device().files->Remove(SlimeStorage::GetPersistentIconFname(element.name));
    } catch (const FileError& error) {
        Log::Warning("A deleted slime's icon stays behind: {}", error.what());
    }
}

TexturePtr Slimer::GetSlimeIconTexture() const {
    using namespace SlimeStorage;
    if (IsSlimeInternal(slimeName)) return nullptr;
    const Files& files = *Device().files;
    // The player's icon counts when its slime file is there too; otherwise the path falls back to
    // the icon among the assets.
    const bool isPlayers =
        files.Exists(GetPersistentIconFname(slimeName)) && files.Exists(GetPersistentFname(slimeName));
    const std::string path = isPlayers ? GetPersistentIconFname(slimeName) : GetAssetIconFname(slimeName);
    try {
        return std::make_shared<Texture>(DecodeImage(files.Read(path)));
    } catch (const std::runtime_error& error) {
        Log::Warning("Error loading icon file - {}: {}", path, error.what());
        return nullptr;
    }
}

}  // namespace quelmora
