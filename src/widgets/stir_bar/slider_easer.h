#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/controls/slider.h"
#include "widgets/stir_bar/slide_marker.h"

namespace quelmora {

/// The bar that shows how far a stir has come. It eases toward its target, and may carry a marker for each part.
class SliderEaser : public Component {
public:
    explicit SliderEaser(Template markerTemplate) : markerTemplate(std::move(markerTemplate)) {}

    void Set(float value, bool ease = true);

    /// Empties the bar and spreads that many markers along it.
    void Reset(int stops = 0);

    /// Fills in the next marker.
    void Pop();

    /// Heads for the end, and says whether the bar is there already.
    bool Finish();

private:
    void OnAttach() override;
    void OnUpdate() override;

    Template markerTemplate;
    Handle<Slider> slider;
    Handle<SlideMarker> endMarker;
    std::vector<Handle<SlideMarker>> markers;
    std::size_t curMarker = 0;
    float valTo = 0;
};

}  // namespace quelmora
