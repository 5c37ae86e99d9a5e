#pragma once

#include <map>

#include "widgets/elements/create_element_button.h"

namespace quelmora {

/// The four rows of buttons: base slimes, colours, decorations and colour sets.
class ChoiceLists {
public:
    /// Builds a button for that kind of element.
    using ButtonTemplates = std::function<Template(CreateElement::ElemType)>;

    ChoiceLists(Object& mainPanel, ButtonTemplates buttonTemplates)
        : mainPanel(mainPanel), buttonTemplates(std::move(buttonTemplates)) {}

    /// Gives a button to every element that costs nothing, or nothing any more, and has none yet.
    void PopulateButtons();
    /// Fits each list to the buttons that it shows.
    void FixLists() const;
    /// Throws every button away; they go at the end of the frame.
    void RefreshData();

    /// Throws for an element that has none.
    CreateElementButton& ButtonOf(const CreateElement& element) const { return *elementsToButtons.at(&element); }
    std::vector<CreateElementButton*> ProtoButtons() const;

    /// Brings the button of `scrollTo` into view and marks it, if its list is showing in the next frame.
    Routine ScrollToElement();

    /// Stays set until its button has been shown.
    const CreateElement* scrollTo = nullptr;

private:
    template <class Element>
    void PopulateButtons(std::string_view namePrefix, std::vector<Element>& elements, std::string_view listName);
    void DataDeleteHere(Object& list);

    Object& mainPanel;
    ButtonTemplates buttonTemplates;
    std::map<const CreateElement*, Handle<CreateElementButton>> elementsToButtons;
};

}  // namespace quelmora
