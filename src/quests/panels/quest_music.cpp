/*
 * Keeps the quest's tune and its switch in step with the quest's state and the player's stored
 * choice. A change of state or a press of the switch ends in `SetMusic`, which reads both, while
 * `OnUpdate` fades the panel in.
 */
#include "quests/panels/quest_music.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "platform/platform.h"
#include "platform/settings_store.h"
#include "shell/sound/music_manager.h"

namespace quelmora {

namespace {

constexpr std::string_view QUEST_MUSIC_KEY = "QuestMusic";

bool IsSilent(QuestState state) {
    return state == QuestState::Inactive || state == QuestState::Summary || state == QuestState::Reward;
}

}  // namespace

bool QuestMusic::IsSwitchLocked() const {
    return IsSilent(state) || state == QuestState::Preview || state == QuestState::NoEnergy;
}

// The state is stored first, because the lock and the music below are worked out from it.
void QuestMusic::Follow(QuestState newState) {
    state = newState;
    auto& group = GetObject().Get<CanvasGroup>();
    group.interactable = group.blocksRaycasts = !IsSwitchLocked();
    // A locked panel vanishes at once; an unlocked one keeps its alpha and rises in `OnUpdate`.
    if (IsSwitchLocked()) group.alpha = 0;
    SetMusic(false);
}

void QuestMusic::ToggleMusic(bool musicOn) {
    Settings().SetInt(QUEST_MUSIC_KEY, musicOn ? 1 : 0);
    SetMusic(true);
}

void QuestMusic::SetMusic(bool skipDelay) const {
    constexpr float FANFARE_SECONDS = 4.2f;
    // Without a stored choice the music counts as on.
    const bool isOn = Settings().GetInt(QUEST_MUSIC_KEY, 1) == 1;
    GetObject().DeepChild("MusicOnButton").SetActive(isOn);
    GetObject().DeepChild("MusicOffButton").SetActive(!isOn);
    if (!MusicManager::Exists()) return;

    // The wait applies to the change into `Complete`; a press of the switch skips it.
    const bool waitsForFanfare = state == QuestState::Complete && isOn && !skipDelay;
    MusicManager::Instance().FadeTo(isOn && !IsSilent(state) ? "quest-game" : "",
                                    waitsForFanfare ? FANFARE_SECONDS : 0);
}

void QuestMusic::OnUpdate() {
    constexpr float FADE_PER_FRAME = 0.1f;
    float& alpha = GetObject().Get<CanvasGroup>().alpha;
    // From 0 this takes about ten frames, whatever their length.
    if (!IsSwitchLocked()) alpha = std::min(alpha + FADE_PER_FRAME, 1.0f);
}

}  // namespace quelmora
