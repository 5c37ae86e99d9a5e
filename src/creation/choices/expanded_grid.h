#pragma once

#include <map>

#include "core/catalogue/create_element.h"
#include "engine/scene/object.h"

namespace quelmora {

class QuestHorizontalList;

/// Every element of the current step as a card, in a sheet that slides up over the bowl.
class ExpandedGrid {
public:
    /// `sectionTemplate` builds a scroll view with a `FastScroller` of card rows.
    ExpandedGrid(Object& mainPanel, Template sectionTemplate);

    void InitExpandedSelection();
    /// The grid now stands for the list in `choicePanel`, and shows that kind from its top.
    void SetExpandedSelection(std::string_view stateName, CreateElement::ElemType type, Object& choicePanel);
    /// Draws the cards again, with their present prices.
    void Refresh() const;

    Routine ExpandedSelectionShow();
    Routine ExpandedSelectionHide();
    /// Closes it at once.
    void ExpandedSelectionHideFinalize();

private:
    template <class Element>
    void AddSelectionCategory(std::vector<Element>& elements);
    /// Ends early when another slide has begun, or the grid was closed.
    Routine Slide(float from, float to, float duration, std::function<void()> onArrival);
    void ShowRisen(float share) const;
    void ShowWhatItCovers(bool isShown) const;

    Object& panel;
    Object& innerPanel;
    Template sectionTemplate;
    std::map<CreateElement::ElemType, Handle<Object>> createScrolls;
    Handle<QuestHorizontalList> stateScroller;
    Vec2 restPosition;
    int slideCount = 0;
};

}  // namespace quelmora
