#include "creation/slime_creator.h"
#include "scene/creation/creation_scene.h"
#include "scene/kit/kit.h"
#include "scene/widgets/element_buttons.h"
#include "scene/widgets/stir_panels.h"

namespace quelmora {

namespace {

using ElemType = CreateElement::ElemType;

SlimeCreator& Creator() { return SlimeCreator::Instance(); }

void AddList(Object& tray, std::string listName, std::string contentName) {
    ContentOf(ElementList(tray, std::move(listName), 8)).name = std::move(contentName);
    RoundButton(tray, "ExpandSelectionButton", TopRight(20, 12, Theme::TOUCH_SIZE, Theme::TOUCH_SIZE), Flavors::GRAPE,
                "grid", [] { Creator().OnExpandSelection(); });
}

void OnChoice(CreateElementButton& button) {
    switch (button.Element()->Type()) {
        case ElemType::proto: return Creator().OnCreateProto(button);
        case ElemType::color: return Creator().OnCreateColor(button);
        case ElemType::child: return Creator().OnCreateChildren(button);
        default: return Creator().OnChangeChildColor(button);
    }
}

}  // namespace

Template ChoiceButtonTemplate(ElemType kind) { return ElementButtonTemplate("ChoiceButton", kind, OnChoice); }

void BuildChoiceTrays(Object& createPanel) {
    AddList(ChoiceTray(createPanel, "CreateProtoPanel", "CreateProtoText", "Choose a slime"), "ProtosScrollRect",
            "ProtoButtons");
    AddList(ChoiceTray(createPanel, "CreateColorPanel", "CreateColorText", "Choose a color"), "ColorsScrollRect",
            "ColorButtons");
    AddList(ChoiceTray(createPanel, "CreateChildrenPanel", "CreateChildrenText", "Add a Decoration"),
            "ChildrenScrollRect", "DecoButtons");

    Object& colorSets = DecoColorTray(
        createPanel, "CreateChildrenColorPanel", {.smallest = 0.375f, .fromChildScale = 0.8f},
        [] { Creator().OnCreateChildColorDone(); }, [] { Creator().OnCancelChildColor(); });
    ContentOf(colorSets.DeepChild("ChildColorScollRect")).name = "DecoColorButtons";
}

}  // namespace quelmora
