#include "scene/kit/caption_row.h"

#include "engine/ui/ui_rect.h"

namespace quelmora {

namespace {

// As fractions of the row's height.
constexpr float END_PADDING = 0.24f;
constexpr float SNUG_END_PADDING = 0.1f;  // what a caption may take of the ends to stay on one line
constexpr float SYMBOL_GAP = 0.1f;

}  // namespace

void CaptionRow::Arrange() {
    if (!caption) return;
    const Vec2 size = GetObject().Get<UiRect>().Size();
    const float height = size.y;
    UiRect* symbolRect = symbol && symbol->IsRunning() ? &symbol->GetObject().Get<UiRect>() : nullptr;
    const float symbolRoom = symbolRect ? symbolRect->Size().x + height * SYMBOL_GAP : 0;

    // Two short words on two lines look like a mistake when the button has room for them side by side.
    const std::tuple settings{caption->text, caption->fontSize, size, symbolRoom};
    if (!caption->IsRunning()) {
        padding = height * END_PADDING;
        arrangedFor.reset();
    } else if (settings != arrangedFor) {
        arrangedFor = settings;
        padding = height * SNUG_END_PADDING;
        PlaceCaption(symbolRoom);
        if (!caption->wraps || caption->Layout().TakesMoreThanOneLine()) padding = height * END_PADDING;
    }
    PlaceCaption(symbolRoom);
    if (!symbolRect) return;

    const float captionWidth = caption->IsRunning() ? caption->Layout().size.x : 0;
    symbolRect->SetAnchoredPosition({captionWidth > 0 ? -(captionWidth + height * SYMBOL_GAP) / 2 : 0, 0});
}

void CaptionRow::PlaceCaption(float symbolRoom) const {
    caption->GetObject().Get<UiRect>().SetOffsets({padding + symbolRoom, 0}, {-padding, 0});
}

}  // namespace quelmora
