#pragma once

#include "engine/scene/object.h"
#include "engine/ui/controls/scroll_view.h"

namespace quelmora {

/// On a scroll view inside another that scrolls the other way: decides, once a gesture, which of them it is for.
class DragEventTransfer : public Component, public DragHandler {
public:
    enum class ScrollDir { None, Horizontal, Vertical };

    explicit DragEventTransfer(Object& outer) : dragTransferObject(outer) {}

    /// Switches the inner view's own axis on or off.
    void ActivateScroll(bool isActive);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnStart() override;

    void Decide(const PointerEvent& event);
    void PassOn(void (DragHandler::*handle)(const PointerEvent&), const PointerEvent& event) const;

    Handle<Object> dragTransferObject;
    Handle<ScrollView> scrollRect;
    ScrollDir scrollDir = ScrollDir::None;
    ScrollDir myScrollDir = ScrollDir::None;
    ScrollDir parentScrollDir = ScrollDir::None;
};

}  // namespace quelmora
