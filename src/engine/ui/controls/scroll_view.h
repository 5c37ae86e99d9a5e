#pragma once

#include <optional>

#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"
#include "platform/support/signal.h"

namespace quelmora {

enum class ScrollAxes { Horizontal, Vertical };

/// Lets a finger move a content rectangle inside its parent, the viewport, with inertia and elastic ends. Content
/// smaller than the viewport rests where its pivot says. Give the object a `ClipRect`, and a ray-cast target so that
/// the gaps between items can be dragged too.
class ScrollView : public Component, public DragHandler {
public:
    /// Without `content`, the object's first child is taken.
    explicit ScrollView(ScrollAxes axes = ScrollAxes::Vertical, UiRect* content = nullptr)
        : horizontal(axes == ScrollAxes::Horizontal), vertical(!horizontal), content(content) {}

    UiRect& Content() const;
    UiRect& Viewport() const;

    /// (0, 0) shows the content's lower left corner, (1, 1) its upper right one.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return draggingFinger.has_value(); }

    void OnDragPossible(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    bool horizontal;
    bool vertical;
    Vec2 velocity{};  ///< of the content, in canvas units a second

    /// The content has moved, for whatever reason; carries the normalised position.
    Signal<Vec2> scrolled;

protected:
    /// Moves the content for one frame in which no finger holds it.
    virtual void Coast(float seconds);
    virtual void OnReleased() {}

    void OnUpdate() override;
    void OnDisable() override;

private:
    /// The anchored positions of the content that leave no gap at the viewport's edges.
    Rect Limits() const;
    bool MovesAlong(int axis) const { return axis == 0 ? horizontal : vertical; }

    Handle<UiRect> content;
    std::optional<int> draggingFinger;
    Vec2 pulledTo{};  ///< where the finger would have the content if the ends didn't resist
    Vec2 lastPosition{};
};

}  // namespace quelmora
