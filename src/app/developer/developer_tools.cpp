/*
 * Serves the developer's save panel and shortcuts, working on the live slime held by the slimer.
 * The filename field sets the slime's name, which saving and loading then read through
 * CurrentName. Saving writes the slime's files, adds the name to the packaged list and has the
 * directory rebuild its own. Keys are polled at every update.
 */
#include "app/developer/developer_tools.h"

#include <algorithm>

#include "app/developer/dummy_gift.h"
#include "collection/gifts/gift_receiver.h"
#include "core/economy/economics.h"
#include "core/storage/slime_storage.h"
#include "core/util/developer_keys.h"
#include "core/util/interface.h"
#include "core/util/text.h"
#include "engine/scene/game_clock.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "slime/slime_directory.h"
#include "slime/slimer.h"

namespace quelmora {

namespace {

constexpr int DEBUG_COINS = 500;

std::string CurrentName() { return std::string(GameUtils::Trim(Slimer::Instance().slimeName)); }

// The name is what stands before the first semicolon, so a line "Moss;2" already lists Moss and
// nothing is written.
void AddToSlimeList(const std::string& name) {
    const std::string path = Device().files->PackagedFolder() + "SlimeList.txt";
    std::string list(AsText(GameUtils::ReadFromFile(path).bytes));
    const auto namesIt = [&name](const std::string& line) {
        return GameUtils::Split(GameUtils::Trim(line), ';').front() == name;
    };
    if (std::ranges::any_of(GameUtils::Split(list, '\n'), namesIt)) return;

    // Without this a last line lacking its newline would run together with the new name.
    if (!list.empty() && !list.ends_with('\n')) list += '\n';
    Device().files->Write(path, AsBytes(list + name + '\n'));
}

// Called only while left control is held; 1 sends a new gift, 2 a duplicate and 3 the configured
// sample link.
void AnswerGiftKeys() {
    if (GameUtils::IsEditorKeyDown(Key::Digit1)) DummyGiftRecieve(false);
    if (GameUtils::IsEditorKeyDown(Key::Digit2)) DummyGiftRecieve(true);
    if (GameUtils::IsEditorKeyDown(Key::Digit3)) GiftReceiver::Instance().Init(Device().config.sampleGiftLink);
}

}  // namespace

std::string DeveloperTools::V2s(Vec2 v) { return fmt::format("({:.3f}, {:.3f})", v.x, v.y); }

void DeveloperTools::OnSave() {
    const std::string name = CurrentName();
    if (name.empty()) return;
    // The name becomes part of a file name, where a slash would lead into another folder.
    if (name.find('/') != std::string::npos) return Log::Error("A slime's name can't hold a folder: {}", name);
    if (RENDER_QUALITY != RenderQuality::High) {
        return Log::Error("Saving only allowed when RENDER_QUALITY == RenderQuality.High");
    }

    const Slimer& slimer = Slimer::Instance();
    SlimeStorage::SaveSlimeData(SlimeStorage::GetAssetFname(name), slimer.Capture());
    // An internal slime keeps the icon it has; saving again replaces its data alone.
    if (!SlimeStorage::IsSlimeInternal(name)) slimer.SaveIcon(SlimeStorage::GetAssetIconFname(name));
    AddToSlimeList(name);
    SlimeDirectory::Instance().CreateSlimeList();
}

void DeveloperTools::OnLoad() {
    if (const std::string name = CurrentName(); !name.empty()) Slimer::Instance().ChangeSlime(name);
}

void DeveloperTools::OnFilenameInputEndEdit(const std::string& text) {
    Log::Info("fname = {}", text);
    // Stored as typed; CurrentName trims the spaces at each use.
    Slimer::Instance().slimeName = text;
}

void DeveloperTools::OnSquishChange(float physicsSpeed) { Slimer::Instance().Parameters().physicsSpeed = physicsSpeed; }

// The flag is true when the game is shown, despite the method's name. A scale of 0 stops game
// time, while unscaled time runs on.
void DeveloperTools::OnHideGame(bool isGameShown) { GameClock::Instance().timeScale = isGameShown ? 1 : 0; }

void DeveloperTools::OnUpdate() {
    if (GameUtils::IsEditorLeftControl()) AnswerGiftKeys();
    if (GameUtils::IsEditorKeyDown(Key::Tab)) {
        Object& savePanel = GameUtils::FindInCanvas("SavePanel");
        savePanel.SetActive(!savePanel.IsActive());
    }
    if (GameUtils::IsEditorKeyDown(Key::I)) {
        const TexturePtr texture = Slimer::Instance().Look().MainTexture();
        // A slime may have no main texture, in which case an empty name is logged.
        Log::Info("Texture: {}", texture ? texture->name : "");
    }
    if (GameUtils::IsEditorKeyDown(Key::C)) Economics::Instance().AddCredits(DEBUG_COINS, "debugCredit");
}

}  // namespace quelmora
