#pragma once

#include <vector>

#include "core/catalogue/unavailable_element_data.h"
#include "widgets/elements/create_element_button.h"

namespace quelmora {

/// The buttons that are locked for a time after the first run, and the two panels that say for how long.
class TimeLocks {
public:
    explicit TimeLocks(Object& mainPanel);

    /// Builds the table anew from these buttons.
    void InitCreateElementDatas(const std::vector<CreateElementButton*>& buttons);
    /// Keeps the buttons and an open panel up with the clock.
    void UpdateNewElementData();

    bool IsLocked(const CreateElement& element) const;
    /// For an element that is locked.
    void ShowLock(const CreateElement& element);
    /// Notes the first use of an element whose lock has run out.
    void SetUnavailableElement(const CreateElement& element) const;

    const std::vector<UnavailableElementData>& UnavailableElements() const { return unavailableElements; }

private:
    /// By kind and length of lock; null when there is none.
    const UnavailableElementData* EntryOf(const CreateElement& element) const;
    void UpdatePanels();

    Object& elementUnavailablePanel;  ///< counts down
    Object& elementDisabledPanel;     ///< tells the days
    std::vector<UnavailableElementData> unavailableElements;
    int shownLockMinutes = 0;
};

}  // namespace quelmora
