/*
 * Copies a texture's proportions or another object's position onto this object in each late
 * update.
 */
#include "shell/fitters/followers.h"

#include "engine/ui/image.h"
#include "engine/ui/layout/aspect_fitter.h"

namespace quelmora {

void UpdateAspectEveryFrame::OnLateUpdate() {
    auto* fitter = GetObject().Find<AspectFitter>();
    const TexturePtr& texture = GetObject().Get<Image>().texture;
    if (!fitter || !texture) return;
    const Vec2 size = texture->Size();
    fitter->aspectRatio = size.x / size.y;
}

void CopyPosition::OnLateUpdate() {
    // With a boolean vector, mix picks instead of blending: true takes the source's coordinate,
    // false keeps its own.
    if (source) GetObject().SetWorldPosition(glm::mix(GetObject().WorldPosition(), source->WorldPosition(), axes));
}

}  // namespace quelmora
