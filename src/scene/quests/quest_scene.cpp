/*
 * Assembles the quest screen from the parts built in the neighboring files and adds the controls
 * in its corner. Parts that must keep clear of the notch go under a safe area, while tips, splash
 * and dialogs hang directly from the panel and can cover it all. Some parts find earlier ones by
 * name, so the order of the calls in BuildQuests matters. The quest's data and manager are added
 * at the end, when the objects they work with exist.
 */
#include "scene/quests/quest_scene.h"

#include "engine/ui/canvas_group.h"
#include "quests/levels/quest_data.h"
#include "quests/panels/quest_panels.h"
#include "quests/quest_manager.h"
#include "shell/fitters/edge_fitter.h"

namespace quelmora {

namespace {

constexpr float CORNER_Y = 18;

// Nothing is lost by leaving once the last level has been won, so only a level asks first.
void Leave() {
    QuestManager& quest = QuestManager::Instance();
    // OnQuestCancelConfirm leaves at once and is also what the "Leave" answer calls; OnQuestCancel
    // is the way that asks.
    quest.IsComplete() ? quest.OnQuestCancelConfirm() : quest.OnQuestCancel();
}

void BuildCornerControls(Object& panel) {
    constexpr float SIZE = Theme::TOUCH_SIZE;
    RoundButton(panel, "QuestCancelButton", TopLeft(Theme::MARGIN, CORNER_Y, SIZE, SIZE), Flavors::NO, "close", Leave);

    Object& music = Node(panel, "QuestMusicPanel", TopLeft(Theme::MARGIN + SIZE + Theme::GAP, CORNER_Y, SIZE, SIZE));
    // Makes a click handler that sets the music to the given state. The buttons show the present
    // state and switch to the other one, which is why "MusicOnButton" passes false. Both fill the
    // same panel, as one takes the other's place.
    const auto turn = [](bool isOn) { return [isOn] { QuestManager::Instance().Panels().Music().ToggleMusic(isOn); }; };
    RoundButton(music, "MusicOnButton", Fill(), Flavors::SKY, "music_on", turn(false));
    RoundButton(music, "MusicOffButton", Fill(), Flavors::PLAIN, "music_off", turn(true));
    music.Add<CanvasGroup>();
    music.Add<QuestMusic>();
}

}  // namespace

Object& Sunburst(Object& parent, const Placement& placement, Color color) {
    return Spin(Icon(parent, "Sunburst", placement, "quests/rays", color), 18);
}

void BuildQuests(const Stage& stage) {
    Object& panel = Hidden(Node(stage.screens, "QuestPanel"));
    panel.Add<CanvasGroup>();

    Object& safeArea = Node(panel, "QuestSafeArea");
    safeArea.Add<ResizeBySafeAreaTop>(true, false);
    BuildQuestPreview(safeArea);
    BuildQuestSteps(safeArea);
    // The coin source is taken from the topmost layer here and moved into the summary's button
    // panel, so this lookup works once per scene.
    BuildQuestSummary(safeArea, stage.topmost.DeepChild("CoinsFlyFrom"));
    BuildQuestReward(safeArea);
    BuildQuestComplete(safeArea);
    BuildQuestTipButton(safeArea);
    BuildCornerControls(safeArea);

    // The snapshot in here looks up "TipButtonSlime", so BuildQuestTipButton has to run before
    // this. In the same way, the splash needs the preview.
    BuildQuestTipPanels(panel);
    BuildQuestSplash(panel);
    BuildQuestDialogs(panel);
    BuildGetCoinsPanel(stage.dialogs);

    stage.managers.Add<QuestData>();
    stage.slime.Add<QuestManager>();
}

}  // namespace quelmora
