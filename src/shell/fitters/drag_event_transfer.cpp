/*
 * Shares one drag gesture between an inner scroll view and an outer object. The outer one hears of
 * every beginning and end, but of movement only once Decide has given it the gesture. The choice
 * then holds until the drag ends.
 */
#include "shell/fitters/drag_event_transfer.h"

#include "platform/support/log.h"

namespace quelmora {

void DragEventTransfer::OnStart() {
    scrollRect = GetObject().Get<ScrollView>();
    if (scrollRect->horizontal && scrollRect->vertical) Log::Error("Scroll rect must only be enabled in one axis only");
    myScrollDir = scrollRect->horizontal ? ScrollDir::Horizontal : ScrollDir::Vertical;
    parentScrollDir = scrollRect->horizontal ? ScrollDir::Vertical : ScrollDir::Horizontal;
}

void DragEventTransfer::ActivateScroll(bool isActive) {
    (myScrollDir == ScrollDir::Horizontal ? scrollRect->horizontal : scrollRect->vertical) = isActive;
}

void DragEventTransfer::OnBeginDrag(const PointerEvent& event) {
    scrollDir = ScrollDir::None;
    // Passed on before anything is decided, so that the outer handlers have their beginning if the
    // gesture turns out to be theirs.
    PassOn(&DragHandler::OnBeginDrag, event);
}

void DragEventTransfer::OnDrag(const PointerEvent& event) {
    constexpr float DECIDING_STEP = 5;  // pixels
    // Measures a single event's step, not the way so far: (3, 3) is about 4.2 long and decides
    // nothing.
    if (scrollDir == ScrollDir::None && glm::length(event.delta) > DECIDING_STEP) Decide(event);
    if (scrollDir == parentScrollDir) PassOn(&DragHandler::OnDrag, event);
}

void DragEventTransfer::OnEndDrag(const PointerEvent& event) {
    scrollDir = ScrollDir::None;
    ActivateScroll(true);  // or a slow drag, which decides nothing, would find the list stuck
    PassOn(&DragHandler::OnEndDrag, event);
}

void DragEventTransfer::Decide(const PointerEvent& event) {
    const Vec2 step = glm::abs(event.delta);
    // A tie goes to the outer view.
    const bool isMine = myScrollDir == ScrollDir::Horizontal ? step.x > step.y : step.y > step.x;
    scrollDir = isMine ? myScrollDir : parentScrollDir;
    ActivateScroll(isMine);
    if (isMine) return;
    scrollRect->StopMovement();
    // Ends the inner view's drag early, while the finger may still be down.
    scrollRect->OnEndDrag(event);
}

void DragEventTransfer::PassOn(void (DragHandler::*handle)(const PointerEvent&), const PointerEvent& event) const {
    for (const auto& component : dragTransferObject->Components()) {
        if (auto* handler = dynamic_cast<DragHandler*>(component.get())) (handler->*handle)(event);
    }
}

}  // namespace quelmora
