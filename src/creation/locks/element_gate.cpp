/*
 * Combines the quest, time, price and album locks of an element into one answer to a click and one
 * set of marks for its button. Both read their flags through LocksOf and leave the decision to the
 * shared lock rules. A sale comes back through the signal of the price panels, and the buttons of
 * that element are then changed in place.
 */
#include "creation/locks/element_gate.h"

#include <fmt/format.h>

#include "creation/create_events.h"
#include "creation/locks/lock_rules.h"
#include "engine/ui/text.h"
#include "platform/platform.h"
#include "platform/settings_store.h"

namespace quelmora {

namespace {

std::string OldBadgeKey(const CreateElement& element) { return "NewElementOld." + element.name; }

// An element is announced while its banner flag is set and no quest locks it, or once a quest has
// unlocked it. The stored mark ends this after the first accepted click. Its key is the element's
// name, so elements with equal names would share it.
bool IsNew(const CreateElement& element) {
    const bool isAnnounced =
        (element.showNewBannerUntilUsed && !element.IsLockedByQuest()) || element.IsUnlockedByQuest();
    return isAnnounced && Settings().GetInt(OldBadgeKey(element)) == 0;
}

void NewElementHide(const CreateElementButton& button) {
    Settings().SetInt(OldBadgeKey(*button.Element()), 1);
    button.GetObject().DeepChild("NewBadge").SetActive(false);
}

ElementLocks LocksOf(const CreateElement& element, const TimeLocks& timeLocks) {
    return {element.IsLockedByQuest(), timeLocks.IsLocked(element), !element.IsPurchased(), element.IsLockedInAlbum()};
}

}  // namespace

ElementGate::ElementGate(Object& mainPanel) : timeLocks(mainPanel), pricePanels(mainPanel), mainPanel(mainPanel) {
    // The handler captures this gate, so the gate has to stay at its address for as long as the
    // signal can fire.
    pricePanels.purchased.Connect([this](const CreateElement& element) { ShowPurchased(element); });
}

bool ElementGate::HandleElementClick(CreateElementButton& button) {
    CreateElement& element = *button.Element();
    const Economics::Mode mode = Economics::EconomicsMode();
    switch (RefusalOf(mode, LocksOf(element, timeLocks))) {
        case Refusal::Quest: ShowQuestLock(element, false); return false;
        case Refusal::Time: timeLocks.ShowLock(element); return false;
        case Refusal::Price: pricePanels.ShowPurchaseLock(element); return false;
        case Refusal::None: break;
    }
    // Outside Gacha a running time lock was refused above, so this is the use of an element whose
    // lock is over. Gacha lets clicks through without looking at the time, so there it would prove
    // nothing.
    if (mode != Economics::Mode::Gacha && element.lockMinutes > 0) timeLocks.SetUnavailableElement(element);
    NewElementHide(button);
    return true;
}

void ElementGate::InitMarks() const {
    const int completedCreations = GetEventCount(CreateEvents::CREATE_DONE_KEY);
    for (const CreateElementButton* button : mainPanel.FindDeepChildren<CreateElementButton>()) {
        const CreateElement& element = *button->Element();
        const LockMarks marks = MarksOf(Economics::EconomicsMode(), LocksOf(element, timeLocks), completedCreations);
        Object& tile = button->GetObject();
        tile.SetActive(marks.showsButton);
        tile.DeepChild("NewBadge").SetActive(IsNew(element));
        tile.DeepChild("LockedByQuest").SetActive(marks.showsQuestOverlay);
        tile.DeepChild("PurchaseDoneFX").SetActive(false);
        tile.DeepChild("LockPurchase").SetActive(marks.showsPriceTag);
        tile.DeepChild<Text>("Value").text = Economics::FormatCredit(element.cost);
    }
}

void ElementGate::ShowPurchased(const CreateElement& element) const {
    for (const CreateElementButton* button : mainPanel.FindDeepChildren<CreateElementButton>()) {
        // Compared by address, not by name. The loop goes on after a match because several buttons
        // may stand for one element.
        if (button->Element() != &element) continue;
        button->GetObject().DeepChild("LockPurchase").SetActive(false);
        button->GetObject().DeepChild("PurchaseDoneFX").SetActive(true);
    }
}

void ElementGate::ShowQuestLock(const CreateElement& element, bool isProto) const {
    Object& panel = mainPanel.DeepChild("QuestLockPanel");
    panel.DeepChild("ProtoText").SetActive(isProto);
    panel.DeepChild("DecoText").SetActive(!isProto);
    // The stored level counts from 0 and the text from 1, so a value of 4 reads as level 5.
    panel.DeepChild<Text>("Description").text =
        fmt::format("To unlock, complete level {}\nin Tolli's Slime Quest", element.questLevelUnlocking + 1);
    panel.SetActive(true);
}

}  // namespace quelmora
