/*
 * Builds the trays from which a slime is put together: body, color, decoration and decoration
 * color. Each holds a horizontal list that SpansTray fits to the width of its tray. Buttons made
 * from ChoiceButtonTemplate report to OnChoice, which passes them on to SlimeCreator by the type
 * of their element.
 */
#include "creation/slime_creator.h"
#include "engine/ui/layout_element.h"
#include "scene/creation/creation_scene.h"
#include "scene/kit/kit.h"
#include "scene/widgets/element_buttons.h"
#include "scene/widgets/stir_panels.h"
#include "widgets/elements/quest_horizontal_list.h"

namespace quelmora {

namespace {

using ElemType = CreateElement::ElemType;

SlimeCreator& Creator() { return SlimeCreator::Instance(); }

/// On a wide screen a list shows as many buttons as its tray has room for, instead of cutting them off midway.
class SpansTray : public LayoutElement {
    void Arrange() override {
        constexpr float MARGIN = 15;
        auto& list = GetObject().Get<QuestHorizontalList>();
        const float width = GetObject().Parent()->Get<UiRect>().Size().x - 2 * MARGIN;
        // A tray 608 wide gives 608 - 2 * 15 = 578. The same tray width gives exactly the same
        // float again, so comparing with == is enough to spare the list a rebuild on each layout
        // pass.
        if (width == list.maxWidth) return;
        list.maxWidth = width;
        list.FixList();
    }
};

void AddList(Object& tray, std::string listName, std::string contentName) {
    Object& list = ElementList(tray, std::move(listName), 8);
    list.Add<SpansTray>();
    ContentOf(list).name = std::move(contentName);
    // The trays made here share this button name, so a search for it has to start at the tray. The
    // click doesn't say which tray it came from.
    RoundButton(tray, "ExpandSelectionButton", TopRight(20, 12, Theme::TOUCH_SIZE, Theme::TOUCH_SIZE), Flavors::GRAPE,
                "grid", [] { Creator().OnExpandSelection(); });
}

void OnChoice(CreateElementButton& button) {
    switch (button.Element()->Type()) {
        case ElemType::proto: return Creator().OnCreateProto(button);
        case ElemType::color: return Creator().OnCreateColor(button);
        case ElemType::child: return Creator().OnCreateChildren(button);
        // Whatever is not a body, a color or a decoration counts as a decoration's color, and so
        // would a newly added type without a case here.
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
        DecoColorPanel::FadeAim::OwnPick, [] { Creator().OnCreateChildColorDone(); },
        [] { Creator().OnCancelChildColor(); });
    // The spelling "ScollRect" is the name the list really has; the lookup depends on it.
    Object& colorList = colorSets.DeepChild("ChildColorScollRect");
    colorList.Add<SpansTray>();
    ContentOf(colorList).name = "DecoColorButtons";
}

}  // namespace quelmora
