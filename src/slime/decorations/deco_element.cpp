/*
 * Turns a stored decoration record into a live kind with its mesh and materials loaded, and a live
 * kind back into a record. What fails to load stays in the kind as null, and SlimeDecorations
 * refuses to place pieces of such a kind.
 */
#include "slime/decorations/deco_element.h"

#include "core/record/asset_paths.h"
#include "core/record/missing_slime_element_exception.h"
#include "core/util/text.h"
#include "engine/assets/assets.h"

namespace quelmora {

DecoElement DecoElement::FromData(const DecoElementData& stored) {
    // A stored scale of 0 is read as 1, since pieces scaled by 0 would have no size.
    DecoElement kind{.decoName = stored.decoName,
                     .childCount = stored.childCount,
                     .childScale = stored.childScale != 0 ? stored.childScale : 1,
                     .allowChild3dRotation = stored.allowChild3dRotation,
                     .allowChildStretch = stored.allowChildStretch,
                     .childHeight = stored.childHeight};
    if (!stored.childObject.empty()) {
        kind.childObject = Assets::Instance().LoadMesh(AssetPath(MESH_PATH, stored.childObject));
        if (!kind.childObject) MissingSlimeElementException::ThrowIfEnabled("Missing Mesh: " + stored.childObject);
    }
    // An empty entry is kept as null instead of being skipped. PrepareMaterials later stops at it,
    // so the kind gets an empty list of pieces.
    for (const auto& material : stored.childMaterials)
        kind.childMaterials.push_back(material ? material->GetMaterial() : nullptr);
    return kind;
}

DecoElementData DecoElement::ToData() const {
    DecoElementData stored{.decoName = decoName,
                           .childCount = childCount,
                           .childScale = childScale,
                           .childObject = childObject ? GameUtils::CleanObjName(childObject->name) : "",
                           .allowChild3dRotation = allowChild3dRotation,
                           .allowChildStretch = allowChildStretch,
                           .childHeight = childHeight};
    for (const MaterialPtr& material : childMaterials)
        stored.childMaterials.emplace_back(MaterialData::Capture(material.get()));
    return stored;
}

}  // namespace quelmora
