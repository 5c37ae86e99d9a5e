#pragma once

#include "creation/locks/price_panels.h"
#include "creation/locks/time_locks.h"

namespace quelmora {

/// Decides whether a choice may be made now, explains a refusal, and marks the buttons to match.
class ElementGate {
public:
    explicit ElementGate(Object& mainPanel);

    /// True when the choice may go on.
    bool HandleElementClick(CreateElementButton& button);
    /// "New" badges, quest and album locks and price tags, on every button.
    void InitMarks() const;

    TimeLocks timeLocks;
    PricePanels pricePanels;

private:
    /// Its wording names a base slime when `isProto`, and any element otherwise.
    void ShowQuestLock(const CreateElement& element, bool isProto) const;
    void ShowPurchased(const CreateElement& element) const;

    Object& mainPanel;
};

}  // namespace quelmora
