#include "engine/ui/layout/aspect_fitter.h"

#include <algorithm>

#include "engine/ui/ui_rect.h"

namespace quelmora {

void AspectFitter::Arrange() {
    if (!(aspectRatio > 0)) return;
    auto& rect = GetObject().Get<UiRect>();
    const Vec2 room = GetObject().Parent()->Get<UiRect>().Size();

    const float height = [&] {
        switch (mode) {
            case Mode::FitInParent: return std::min(room.y, room.x / aspectRatio);
            case Mode::CoverParent: return std::max(room.y, room.x / aspectRatio);
            case Mode::HeightFromWidth: return rect.Size().x / aspectRatio;
            case Mode::WidthFromHeight: break;
        }
        return rect.Size().y;
    }();
    rect.SetSize({height * aspectRatio, height});
}

}  // namespace quelmora
