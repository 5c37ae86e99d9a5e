/*
 * Builds the trays in which the player answers a quest level: slime type, color, decorations and
 * their colors. Each tray holds a list whose buttons are made from a template for one kind of
 * element, and a click passes the chosen button to the matching method of AnswerSteps. The lists
 * hold no answers yet; this code sets up just the template and the handler.
 */
#include "scene/quests/quest_scene.h"

#include "quests/quest_manager.h"
#include "quests/steps/answer_steps.h"
#include "scene/widgets/stir_panels.h"
#include "widgets/elements/quest_horizontal_list.h"

namespace quelmora {

namespace {

using ElemType = CreateElement::ElemType;

// Goes through the QuestManager on each call, because the manager does not exist yet while the
// trays are being built.
AnswerSteps& Steps() { return QuestManager::Instance().Steps(); }

// `pick` is a pointer to a member function, so one helper serves all four trays. The lambda keeps
// a copy of it and applies it to the AnswerSteps of the moment of the click, not to an object
// bound now.
void AddAnswers(Object& list, std::string prefix, ElemType kind, void (AnswerSteps::*pick)(CreateElementButton&)) {
    list.Get<QuestHorizontalList>().maxWidth = 640;  // four answers, with no need to scroll
    list.Add<AnswerList>(ElementButtonTemplate(std::move(prefix), kind,
                                               [pick](CreateElementButton& button) { (Steps().*pick)(button); }));
}

}  // namespace

void BuildQuestSteps(Object& panel) {
    constexpr float LIST_Y = 8;
    StirPanel(panel);

    Object& protos = ChoiceTray(panel, "QuestProtoPanel", "QuestProtoText", "Choose Slime Type");
    AddAnswers(ElementList(protos, "ProtosScrollRect", LIST_Y), "QuestProtoButton", ElemType::proto,
               &AnswerSteps::OnQuestProto);

    Object& colors = ChoiceTray(panel, "QuestColorPanel", "QuestColorText", "Choose Color");
    AddAnswers(ElementList(colors, "ColorScrollRect", LIST_Y), "QuestProtoColorButton", ElemType::color,
               &AnswerSteps::OnQuestColor);

    Object& decos = ChoiceTray(panel, "QuestChildrenPanel", "QuestChildrenText", "");
    AddAnswers(ElementList(decos, "ChildrenScrollRect", LIST_Y), "QuestDecoButton", ElemType::child,
               &AnswerSteps::OnQuestChildren);

    // This tray also has answers for done and for close, so picking a color does not have to end
    // the step: the player can color one decoration after another.
    Object& sets = DecoColorTray(
        panel, "QuestChildrenColorPanel", {.smallest = 0.4f, .fromChildScale = 1}, DecoColorPanel::FadeAim::LatestPick,
        [] { Steps().OnQuestChildColorDone(); }, [] { Steps().OnQuestChildrenColorClose(); });
    // The tray makes its own list, which is found here by name. The string has to match the tray's
    // spelling letter for letter.
    AddAnswers(sets.DeepChild("ChildColorScollRect"), "QuestDecoColorButton", ElemType::decocolor,
               &AnswerSteps::OnChangeChildColor);
}

}  // namespace quelmora
