/*
 * Keeps a table of the buttons whose elements are locked for a time after the first run, and turns
 * it into badges, dimmed buttons and countdowns. InitCreateElementDatas builds the table,
 * UpdateNewElementData brings it up to the clock, and the other methods look elements up in it.
 * The entries refer to the button objects, so the table has to be rebuilt or emptied when the
 * buttons change. The time left is always worked out from the first run; the settings only keep
 * whether an element was used after its lock.
 */
#include "creation/locks/time_locks.h"

#include "core/usage/analytics.h"
#include "core/usage/installation.h"
#include "core/util/developer_keys.h"
#include "core/util/text.h"
#include "creation/locks/lock_rules.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "platform/platform.h"
#include "platform/settings_store.h"
#include "platform/support/log.h"

namespace quelmora {

namespace {

int SecondsLeft(int lockMinutes) { return LockSecondsLeft(lockMinutes, Installation::Instance().TimeSinceFirstRun()); }

UnavailableElementData CreateUnavailableElementData(const CreateElementButton& button) {
    const CreateElement& element = *button.Element();
    return {.buttonObj = button.GetObject(),
            .lockMinutes = element.lockMinutes,
            .elementType = element.Type(),
            .elemName = GameUtils::ClearNewlines(element.buttonLabel),
            .elemPic = element.buttonImage};
}

void MarkButton(const UnavailableElementData& entry) {
    constexpr float LOCKED_ALPHA = 0.25f;
    Object& button = *entry.buttonObj;
    // With long locks all the buttons stay in view and the locked ones are dimmed. Otherwise a
    // button disappears until its turn has come.
    if (Installation::Instance().isLongLock) {
        button.Get<CanvasGroup>().alpha = entry.isAvailable ? 1 : LOCKED_ALPHA;
    } else {
        button.SetActive(entry.isEnabled);
    }
    const bool wasUsed = Settings().GetInt(GetNewIsUsedKey(entry.elementType, entry.lockMinutes)) != 0;
    // Shown on the one lock of each kind that is counting down; the locks queued behind it get no
    // badge.
    button.DeepChild("UnavailableBadge").SetActive(!entry.isAvailable && entry.isEnabled);
    button.DeepChild("NewBadge").SetActive(entry.isAvailable && !wasUsed);
}

}  // namespace

TimeLocks::TimeLocks(Object& mainPanel)
    : elementUnavailablePanel(mainPanel.DeepChild("ElementUnavailablePanel")),
      elementDisabledPanel(mainPanel.DeepChild("ElementDisabledPanel")) {}

void TimeLocks::InitCreateElementDatas(const std::vector<CreateElementButton*>& buttons) {
    const bool isHurried = DeveloperSwitches::IsOn(&DeveloperSwitches::debugNotification);
    const int count = static_cast<int>(buttons.size());
    unavailableElements.clear();
    for (int i = 0; i < count; ++i) {
        // MarkButton only reaches buttons in the table, so the traces of an earlier lock are
        // cleared here for those that won't be in it.
        buttons[i]->GetObject().DeepChild("UnavailableBadge").SetActive(false);
        buttons[i]->GetObject().Get<CanvasGroup>().alpha = 1;

        CreateElement& element = *buttons[i]->Element();
        const bool isLongLock = Installation::Instance().isLongLock;
        // Overwrites the element's own lock length by the place of its button, so the order of the
        // buttons decides who waits longest. With 10 buttons, index 2 gets 60 minutes and index 9
        // gets seven days.
        if (isLongLock) element.lockMinutes = LongLockMinutes(i, count, isHurried);
        element.isLongLock = isLongLock && element.lockMinutes > 0;
        if (element.lockMinutes > 0) unavailableElements.push_back(CreateUnavailableElementData(*buttons[i]));
    }
}

void TimeLocks::UpdateNewElementData() {
    UpdateTimeLocks(unavailableElements, Installation::Instance().TimeSinceFirstRun());
    for (const UnavailableElementData& entry : unavailableElements) MarkButton(entry);
    if (elementUnavailablePanel.IsShown() || elementDisabledPanel.IsShown()) UpdatePanels();
}

void TimeLocks::UpdatePanels() {
    // A shortcut for the editor: it moves the first run back by the length of the shown lock, so
    // that the time left becomes 0 and the panels close just below.
    if (GameUtils::IsEditorLeftShiftDown())
        Installation::Instance().firstRunTime = UtcNow() - std::chrono::minutes(shownLockMinutes);

    const int seconds = SecondsLeft(shownLockMinutes);
    if (seconds == 0) {
        elementUnavailablePanel.SetActive(false);
        elementDisabledPanel.SetActive(false);
        return;
    }
    // Both panels are filled in, whichever of them is open, so this needn't know which one
    // ShowLock chose.
    const int days = LockDaysLeft(seconds);
    elementUnavailablePanel.DeepChild<Text>("ProtoNewTimer").text = FormatCountdown(std::chrono::seconds(seconds));
    elementDisabledPanel.DeepChild<Text>("DaysText").text = std::to_string(days);
    elementDisabledPanel.DeepChild<Text>("DaysTextSuffix").text = days == 1 ? "day" : "days";
}

const UnavailableElementData* TimeLocks::EntryOf(const CreateElement& element) const {
    const auto entry = std::ranges::find_if(unavailableElements, [&element](const UnavailableElementData& other) {
        // Elements of the same kind and lock length share an entry, and the first match stands for
        // them all. The pointer returned below is valid only until the table changes.
        return other.elementType == element.Type() && other.lockMinutes == element.lockMinutes;
    });
    return entry == unavailableElements.end() ? nullptr : &*entry;
}

bool TimeLocks::IsLocked(const CreateElement& element) const {
    // An element without an entry counts as unlocked, even if it has a lock length. The time is
    // worked out afresh, because the figures in the entry are only as recent as the last update.
    return EntryOf(element) && SecondsLeft(element.lockMinutes) > 0;
}

void TimeLocks::ShowLock(const CreateElement& element) {
    AnalyticsEvent("ElementLock");
    shownLockMinutes = element.lockMinutes;

    // Needs an entry for the element, which IsLocked has confirmed when it answered true. The lock
    // whose turn it is opens the countdown, and a later one the panel with the days.
    Object& panel = EntryOf(element)->isEnabled ? elementUnavailablePanel : elementDisabledPanel;
    panel.DeepChild("ProtoText").SetActive(element.Type() == CreateElement::ElemType::proto);
    panel.DeepChild("ChildrenText").SetActive(element.Type() == CreateElement::ElemType::child);
    panel.SetActive(true);
    // Fills in the numbers at once instead of at the next update. It reads shownLockMinutes, so
    // that has to be set before.
    UpdatePanels();
}

void TimeLocks::SetUnavailableElement(const CreateElement& element) const {
    const std::string kind = ToString(element.Type());
    if (!EntryOf(element)) {
        Log::Error("Unable to find UnavailableElementData for: {}: {}, {}", element.name, kind, element.lockMinutes);
        return;
    }
    const std::string key = GetNewIsUsedKey(element.Type(), element.lockMinutes);
    // The mark belongs to a kind and a lock length, so the event is sent once for each such pair,
    // not once for each element.
    if (Settings().GetInt(key) != 0) return;
    AnalyticsEvent("ElementUnlock", {{"name", element.name}, {"lockMinutes", element.lockMinutes}, {"type", kind}});
    Settings().SetInt(key, 1);
}

}  // namespace quelmora
