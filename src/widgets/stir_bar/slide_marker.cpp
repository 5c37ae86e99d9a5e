/*
 * Switches a marker's end and fill parts, with a sound when it fills.
 */
#include "widgets/stir_bar/slide_marker.h"

#include "engine/scene/object.h"
#include "shell/sound/audio_manager.h"

namespace quelmora {

void SlideMarker::ShowEnd(bool isEnd) { GetObject().DeepChild("End").SetActive(isEnd); }

void SlideMarker::Reset() { GetObject().DeepChild("Fill").SetActive(false); }

void SlideMarker::Pop() {
    Object& fill = GetObject().DeepChild("Fill");
    // `SliderEaser::Finish` may call this repeatedly; the sound plays once until `Reset`.
    if (fill.IsActive()) return;
    PlaySound("IngredientDone");
    fill.SetActive(true);
}

}  // namespace quelmora
