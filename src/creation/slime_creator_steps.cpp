// The steps of a creation, from the choice of a base to the finished slime.

#include "core/util/developer_keys.h"
#include "creation/slime_creator.h"
#include "creation/stirs/base_stir.h"
#include "creation/stirs/color_stir.h"
#include "creation/stirs/deco_rules.h"
#include "slime/slimer.h"
#include "widgets/jars/canister_holder.h"

namespace quelmora {

namespace {

// With `mostMaterials` at 2, a slime of one or two materials can be dyed and one of three is
// refused.
constexpr ColorStirRules COLOR_RULES{
    .mostMaterials = 2, .refusal = LogLevel::Info, .hintsDuringDrop = false, .hidesHintAtEnd = true};
constexpr DecoStirRules DECO_RULES{.showsPanelForNone = false, .hidesHintAtEnd = true};

}  // namespace

void SlimeCreator::OnChooseElement(const CreateElement& element) {
    using ElemType = CreateElement::ElemType;
    switch (element.Type()) {
        case ElemType::proto: return OnCreateProto(element);
        case ElemType::color: return OnCreateColor(element);
        case ElemType::child: return OnCreateChildren(element);
        // A type without a step of its own throws, so a new kind of element needs a case here
        // before it can be put in the grid.
        default: throw std::invalid_argument("Invalid createElement type: " + ToString(element.Type()));
    }
}

// Hands over to the button overload, which applies the gate and starts the stir. The grid closes
// afterwards even when the gate has refused the choice.
void SlimeCreator::OnCreateProto(const CreateElement& element) {
    OnCreateProto(lists.ButtonOf(element));
    grid.ExpandedSelectionHideFinalize();
}

void SlimeCreator::OnCreateColor(const CreateElement& element) {
    OnCreateColor(lists.ButtonOf(element));
    grid.ExpandedSelectionHideFinalize();
}

void SlimeCreator::OnCreateChildren(const CreateElement& element) {
    OnCreateChildren(lists.ButtonOf(element));
    grid.ExpandedSelectionHideFinalize();
}

void SlimeCreator::OnCreateProtoNoOverride(std::string_view /*protoName*/) {
    throw std::invalid_argument("Unsupported: OnCreateProtoNoOverride");
}

void SlimeCreator::OnCreateProto(CreateElementButton& button) {
    // A refused click returns before the recipe or the state is touched, so the player stays at
    // the choice of a base.
    if (!gate.HandleElementClick(button)) return;
    recipeData.proto = button.Proto()->name;
    StartRoutine(StirProto(*button.Proto()));
}

Routine SlimeCreator::StirProto(const CreateElementProto& proto) {
    SetState(State::ProtoStir);
    co_await CreateProtoWithAnimation(stage, proto, mainPanel.DeepChild<ActionBanner>("ActionsPanel"));
    // The player may leave while the stir is awaited. Without this test the routine would put a
    // closed creation back into `ColorSelect`.
    if (!IsActive()) co_return;
    Slimer::Instance().GetObject().localPosition = Vec3(0);  // also a base that could not be stirred
    SetState(State::ColorSelect);
}

void SlimeCreator::OnCreateColor(CreateElementButton& button) {
    const CreateElementColor& color = *button.ProtoColor();
    recipeData.color = color.name;
    if (!gate.HandleElementClick(button)) return;
    // Keeping the slime's own colour skips the stir and goes straight on to the decorations.
    if (color.IsNone()) return SetState(State::ChildrenSelect);
    StartRoutine(StirColor(color.color));
}

Routine SlimeCreator::StirColor(Color color) {
    SetState(State::ColorStir);
    co_await CreateColorWithAnimation(stage, color, STIR_SECONDS * stirDurationFactor, COLOR_RULES);
    if (IsActive()) SetState(State::ChildrenSelect);
}

void SlimeCreator::OnCreateChildren(CreateElementButton& button) {
    if (!gate.HandleElementClick(button)) return;
    StartRoutine(lists.ScrollToElement());
    const CreateElementDeco& deco = *button.Deco();
    // A null `deco` stands for "no decoration" and still goes through `StirDeco`, which decides
    // what follows.
    selectedDeco = {.deco = deco.IsNone() ? nullptr : &deco};
    // The order of the tests matters: `Preview` puts the decoration on the slime, so it must not
    // run for "none". A decoration without materials to colour skips the panel.
    if (deco.IsNone() || !DecoColorPanel::Preview(deco)) return OnCreateChildColorDone();

    decoColorPanel.Show(deco, !deco.childSingleColor);
    // Picks the default set for the player, so that `selectedDeco` has colours even if no set is
    // touched. It has to follow `Show`, which writes the decoration's own colours into that
    // button.
    OnChangeChildColor(decoColorPanel.DefaultButton());
}

void SlimeCreator::OnChangeChildColor(CreateElementButton& colorButton) {
    if (!gate.HandleElementClick(colorButton)) return;
    selectedDeco.colors = colorButton.DecoColor();
    decoColorPanel.OnChangeChildColor(colorButton);
}

void SlimeCreator::OnCancelChildColor() {
    RemovePreviewDeco();
    decoColorPanel.Hide();
}

void SlimeCreator::OnCreateChildColorDone() { StartRoutine(StirDeco(selectedDeco)); }

// `choice` is taken by value, so the running stir keeps its own copy when `selectedDeco` changes.
Routine SlimeCreator::StirDeco(DecoChoice choice) {
    SetState(State::ChildrenStir);
    const int frames = static_cast<int>(DECO_STIR_FRAMES * stirDurationFactor);
    co_await CreateChildObjectsWithAnimation(stage, choice, frames, recipeData, DECO_RULES);
    // The panel and the fingers are put away before the test below, so this happens for a
    // cancelled creation too.
    stage.InitStirPanel(false);
    Slimer::Instance().Fingers().DisableFingers();
    if (!IsActive()) co_return;

    SlimeDecorations& decorations = Slimer::Instance().Decorations();
    // With `MAX_DECOS` at 2, index 0 gives 0 + 1 < 2 and a second choice is offered, while index 1
    // gives 2 < 2 and the slime is finished. Without a current decoration it finishes at once.
    if (decorations.CurDeco() && decorations.currentDecoIndex + 1 < MAX_DECOS) {
        ++decorations.currentDecoIndex;
        SetState(State::ChildrenSelect);
    } else {
        FinishStirring();
    }
}

void SlimeCreator::FinishStirring() {
    RestoreBaseFeel(Slimer::Instance().slimeName);
    finishPanels.RenderSlimeIcon();
    // Unless the developer switch is on, the canister step is passed over. When it is on,
    // `OnCanisterSelected` carries on to the label.
    if (!DeveloperSwitches::IsOn(&DeveloperSwitches::debugCanisterSelect)) return ShowLabelSelection();
    finishPanels.ShowCanisterSelect();
    SetState(State::CanisterSelect);
}

void SlimeCreator::OnCanisterSelected(const CanisterHolder& holder) {
    Slimer::Instance().canisterID = holder.CanisterID();
    finishPanels.HideCanisterSelect();
    ShowLabelSelection();
}

// Players are not asked for a label: the step passes straight on to the finished slime.
void SlimeCreator::ShowLabelSelection() {
    Slimer::Instance().SetViewMode(SlimeViewMode::FullScreen);
    SetState(State::LabelSelect);
    finishPanels.PrepareLabel();
    finishPanels.OnCreateLabelComplete();
}

}  // namespace quelmora
