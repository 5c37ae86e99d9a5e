#include "core/storage/slime_storage.h"
#include "core/storage/slime_ui_element.h"
#include "core/util/text.h"
#include "fuzz/fuzzing.h"

using namespace quelmora;

namespace {

/// Whatever a gift brings along, its name is one file name that reads back.
void CheckNameMadeOf(const std::string& uuid, const std::string& jar, const std::string& label) {
    if (!SlimeStorage::IsValidUuid(uuid)) return;
    const std::string name = SlimeStorage::CreateUserFname(uuid, false, false, label, jar);
    Require(name.size() + SlimeStorage::SLIME_ENDING.size() <= 255);
    Require(name.find('/') == std::string::npos && name.find('\0') == std::string::npos);

    SlimeNameInfo info;
    Require(SlimeUIElement::ParseName(name, info));
    Require(info.uuid == uuid && !info.isLocal && info.canisterID == SlimeStorage::SafeCanisterId(jar));
    Require(!GameUtils::IsValidUtf8(label) || label.starts_with(info.label));
}

}  // namespace

/// The input is a file's name, and its lines are also an identifier, a jar id and a label.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StartDeviceOnce();
    const std::string text(AsText({data, size}));
    Require(GameUtils::IsValidUtf8(SlimeUIElement(text).label));

    const std::vector<std::string> lines = GameUtils::Split(text, '\n');
    if (lines.size() >= 3) CheckNameMadeOf(lines[0], lines[1], lines[2]);
    return 0;
}
