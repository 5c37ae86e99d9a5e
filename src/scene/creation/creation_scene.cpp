/*
 * Puts the creation screen together and attaches the SlimeCreator that runs it. BuildCreation
 * makes the hidden "CreatePanel", fills it from back to front with heading, stir panel, trays,
 * finish panels, close button, choice grid and dialogs, and then sets which panels give way to
 * others. The SlimeCreator comes after all of these and receives the panel together with the
 * functions that make its buttons and grids.
 */
#include "scene/creation/creation_scene.h"

#include "creation/access_the_data.h"
#include "creation/slime_creator.h"
#include "engine/ui/canvas_group.h"
#include "scene/kit/kit.h"
#include "scene/widgets/stir_panels.h"
#include "shell/coins/info_panel.h"
#include "shell/fitters/edge_fitter.h"
#include "shell/hints/finger_panel.h"
#include "shell/screens/housekeeping.h"

namespace quelmora {

namespace {

/// Hangs its object from the top of the screen, or from the info bar while that is up.
class BelowInfoBar : public LayoutElement {
    void Arrange() override {
        const bool isBarUp = InfoPanel::Instance().GetObject().IsShown();
        // Y grows upwards, so the negative height moves the object down by one info bar. Testing
        // at each layout pass lets it follow the bar as that comes and goes.
        GetObject().Get<UiRect>().SetAnchoredPosition({0, isBarUp ? -Stage::INFO_BAR_HEIGHT : 0});
    }
};

Object& SafeArea(Object& panel, std::string name) {
    return Node(panel, std::move(name)).Add<ResizeBySafeAreaTop>(true, false).GetObject();
}

// Finds the panels by name, so the stir panel and the trays have to be built first, and the
// FingerPanel has to exist already.
void KeepPanelsApart(Object& panel) {
    Housekeeping& housekeeping = Housekeeping::Instance();
    Object& colorPanel = panel.DeepChild("CreateColorPanel");
    Object& stirPanel = panel.DeepChild("StirSlimePanel");
    housekeeping.Add(colorPanel, Housekeeping::Rule::Hides, stirPanel);
    housekeeping.Add(panel.DeepChild("CreateChildrenPanel"), Housekeeping::Rule::Hides, stirPanel);
    housekeeping.Add(colorPanel, Housekeeping::Rule::Hides, FingerPanel::Instance().GetObject());
}

}  // namespace

void BuildCreation(const Stage& stage) {
    Object& panel = Hidden(Node(stage.screens, "CreatePanel"));
    panel.Add<CanvasGroup>();

    Object& heading = Node(SafeArea(panel, "Top"), "Heading", TopBar(0, 0)).Add<BelowInfoBar>().GetObject();
    PopIn(Ribbon(heading, "CreateTitle", Top(0, 20, 400, 92), "Make a slime"));
    ActionsPanel(heading);
    StirPanel(panel);
    BuildChoiceTrays(panel);
    BuildFinishPanels(panel);
    // Has a safe area of its own, apart from the heading's, so the button stays put when the info
    // bar moves the heading. Made before the grid and the dialogs, it is covered by them.
    RoundButton(SafeArea(panel, "Corner"), "CreateCloseButton", TopLeft(20, 20, 80, 80), Flavors::NO, "close",
                [] { SlimeCreator::Instance().OnCreateCancel(); });
    BuildChoiceGrid(panel);
    BuildCreationDialogs(Node(panel, "Dialogs"));
    KeepPanelsApart(panel);

    stage.slime.Add<SlimeCreator>(panel, SlimeCreator::Templates{ChoiceButtonTemplate, GridSection, JarButton});
    panel.Add<AccessTheData>();
    BuildUnlockRewardPanel(stage.dialogs);
}

}  // namespace quelmora
