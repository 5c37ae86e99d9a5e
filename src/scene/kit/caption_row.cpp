#include "scene/kit/caption_row.h"

#include "engine/ui/ui_rect.h"

namespace quelmora {

namespace {

// As fractions of the row's height.
constexpr float END_PADDING = 0.24f;
constexpr float SYMBOL_GAP = 0.1f;

}  // namespace

void CaptionRow::Arrange() {
    if (!caption) return;
    const float height = GetObject().Get<UiRect>().Size().y;
    UiRect* symbolRect = symbol && symbol->IsRunning() ? &symbol->GetObject().Get<UiRect>() : nullptr;
    const float symbolRoom = symbolRect ? symbolRect->Size().x + height * SYMBOL_GAP : 0;

    const float padding = height * END_PADDING;
    caption->GetObject().Get<UiRect>().SetOffsets({padding + symbolRoom, 0}, {-padding, 0});
    if (!symbolRect) return;

    const float captionWidth = caption->IsRunning() ? caption->Layout().size.x : 0;
    symbolRect->SetAnchoredPosition({captionWidth > 0 ? -(captionWidth + height * SYMBOL_GAP) / 2 : 0, 0});
}

}  // namespace quelmora
