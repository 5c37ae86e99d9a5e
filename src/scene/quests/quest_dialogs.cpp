/*
 * Builds the quest's dialogs for running out of energy and for leaving, and the separate one that
 * offers a quest to a player who needs coins. The buttons hold no logic of their own: each answer
 * with an action here passes it to the QuestManager. The texts that change while playing start
 * with stand-by values under fixed object names.
 */
#include "scene/quests/quest_scene.h"

#include "quests/quest_manager.h"
#include "scene/quests/tolli.h"

namespace quelmora {

namespace {

// Looked up on each click and not while building: BuildQuests adds the QuestManager after these
// dialogs are made, so there is no instance to keep a reference to yet.
QuestManager& Quest() { return QuestManager::Instance(); }

void BuildNoEnergyPanel(Object& panel) {
    Object& dialog = Dialog(panel, "QuestNoEnergyPanel", {540, 540}, "Out of energy");
    Object& body = BodyOf(dialog);
    Pulse(Picture(body, "Bolt", Top(0, 10, 150, 150), ENERGY_ART));
    Label(body, "Message", TopBar(176, 50), "More energy arrives in");
    Label(body, "EnergyTimer", TopBar(226, 90), "00:00", Theme::HUGE_TEXT);
    // The refill starts hidden and nothing here reveals it, so the dialog opens with the timer and
    // OK alone until other code shows this button.
    Hidden(Pill(body, "AwardButton", TopRight(0, 46, 150, Theme::TOUCH_SIZE), Flavors::GOLD, "video", "Refill",
                [] { Quest().OnEnergyAwardClick(); }));
    DialogButton(dialog, "NoEnergyCloseButton", Flavors::YES, "check", "OK", [] { Quest().NoEnergyPanelClose(); });
}

void BuildCancelPanel(Object& panel) {
    Object& dialog = Dialog(panel, "QuestCancelPanel", {540, 540}, "Leave the quest?");
    Tolli(BodyOf(dialog), "TolliPleading", Top(0, 6, 200, 200), TolliMood::Sorry);
    Label(BodyOf(dialog), "Message", BottomBar(0, 110), "Tolli will keep your place.\nCome back soon!");
    // "Stay" does not merely close the dialog; it has the manager bring the preview back. "Leave"
    // ends in OnQuestCancelConfirm, the same call that leaves a completed quest without asking.
    DialogAnswers(dialog, {"QuestCancelNoButton", Flavors::YES, "play", "Stay", [] { Quest().ReshowPreviewPanel(); }},
                  {"QuestCancelYesButton", Flavors::NO, "exit", "Leave", [] { Quest().OnQuestCancelConfirm(); }});
}

}  // namespace

void BuildQuestDialogs(Object& panel) {
    BuildNoEnergyPanel(panel);
    BuildCancelPanel(panel);
}

// Goes on the shared dialogs layer and not under the quest panel, which starts hidden, so this
// offer can be made while no quest is open.
void BuildGetCoinsPanel(Object& dialogs) {
    Object& dialog = Dialog(dialogs, "GetCoinsPanel", {540, 540}, "Need coins?");
    Object& body = BodyOf(dialog);
    Tolli(body, "TolliOffering", Top(-80, 6, 200, 200), TolliMood::Waving);
    Bob(Picture(body, "Coin", Top(120, 50, 120, 120), COIN_ART));
    Label(body, "Message", BottomBar(0, 110), "Tolli pays for every slime\nthat you match!");
    DialogButton(dialog, "GetCoinsQuestButton", Flavors::GOLD, "flag", "Play a quest",
                 [] { Quest().OnGetCoinsClick(); });
    DialogClose(dialog, "GetCoinsCloseButton");
}

}  // namespace quelmora
