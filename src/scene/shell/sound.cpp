/*
 * Adds the sound effect and music managers under the scene's root, each with the names of the
 * clips it plays.
 */
#include "scene/shell/shell_scene.h"

#include "shell/sound/audio_manager.h"
#include "shell/sound/music_manager.h"

namespace quelmora {

void BuildSound(const Stage& stage) {
    // An entry with only a name, such as Reward, leaves the clip's second member at its default;
    // the numbers turn single clips down from there.
    stage.root.AddChild("AudioManager")
        .Add<AudioManager>(std::vector<ManagedAudioClip>{
            {"BtnClick", 0.7f}, {"ElemSelect", 0.8f}, {"BuyDIYElement"},  {"Whip", 0.7f}, {"SingleCoin", 0.5f},
            {"RewardCredits"},  {"Reward"},           {"IngredientDone"}, {"GetEnergy"},  {"Complete"},
            {"LevelWin"},       {"LevelLose"},        {"ItemOk"},         {"ItemFail"},   {"JarDrop"},
            {"JarPop"},         {"ChestOpen"},        {"CardFlip"},       {"GiftOpen"},   {"Snapshot"}});

    constexpr float MUSIC_VOLUME = 0.6f;
    stage.root.AddChild("MusicManager").Add<MusicManager>(std::vector<std::string>{"quest-game"}, MUSIC_VOLUME);
}

}  // namespace quelmora
