/*
 * Builds the enlarged view of the creation choices: a hidden sheet with a title and a close
 * button, and, through GridSection, a scrolling grid of cards for it. Taps on a card and on the
 * close button both go to SlimeCreator.
 */
#include "creation/slime_creator.h"
#include "engine/ui/canvas_group.h"
#include "scene/creation/creation_scene.h"
#include "scene/kit/kit.h"
#include "scene/widgets/cards.h"
#include "widgets/lists/fast_scroller.h"

namespace quelmora {

void BuildChoiceGrid(Object& createPanel) {
    Object& panel = Hidden(Backdrop(createPanel, "ExpandCreateSelectionPanel"));
    panel.Add<CanvasGroup>();

    Object& sheet = Node(panel, "InnerPanel");
    sheet.Add<CanvasGroup>();
    // The bottom inset of -100 pushes the sheet's lower edge past the panel, so that its rounded
    // corners, of radius 44, stay out of sight there.
    Card(sheet, "Sheet", Fill(0, Stage::INFO_BAR_HEIGHT + 50, 0, -100), Theme::CREAM, 44);
    Ribbon(sheet, "GridTitle", Top(0, Stage::INFO_BAR_HEIGHT + 10, 400, 92), "Take your pick");
    RoundButton(sheet, "ExpandSelectionCloseButton", TopRight(20, Stage::INFO_BAR_HEIGHT + 12, 80, 80), Flavors::NO,
                "close", [] { SlimeCreator::Instance().OnExpandSelectionHide(); });
}

Object& GridSection(Object& parent) {
    // The title ends at INFO_BAR_HEIGHT + 10 + 92 = 102; starting at 108 leaves a gap of 6.
    Object& section =
        ScrollArea(parent, "GridContainer", Fill(0, Stage::INFO_BAR_HEIGHT + 108, 0, 0), ScrollAxes::Vertical);
    const auto choose = [](CreateElement& element) { SlimeCreator::Instance().OnChooseElement(element); };
    ContentOf(section).Add<FastScroller>().SetRowTemplate(CardRowTemplate({.create = choose}), CARD_ROW_HEIGHT);
    return section;
}

}  // namespace quelmora
