#pragma once

#include "engine/ui/controls/control.h"
#include "engine/ui/ui_rect.h"
#include "platform/support/signal.h"

namespace quelmora {

/// A value from 0 to 1 along its rectangle. With no ray-cast target it is a progress bar.
class Slider : public Control, public DragHandler {
public:
    /// `fill` is stretched over that share of its parent's width, and keeps its offsets.
    explicit Slider(UiRect* fill = nullptr) : fill(fill) {}

    float Value() const { return value; }
    void SetValue(float wanted);

    Signal<float> changed;

private:
    void OnAttach() override { ShowValue(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    void ShowValue();

    Handle<UiRect> fill;
    float value = 0;
};

}  // namespace quelmora
