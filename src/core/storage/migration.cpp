/*
 * Derives newer members of an old record from those its version stored. The steps run from the
 * oldest change to the newest, so a record goes through the ones that came after its version, and
 * later steps work on what earlier ones wrote. A 2.3.0 record, for example, only gets the steps
 * for 2.4.0 and 2.5.0.
 */
#include "core/storage/migration.h"

#include "core/storage/slime_file.h"
#include "platform/support/log.h"

namespace quelmora {

namespace {

LightData LegacyLight(const SlimeData& slime) {
    return {.isActive = true,
            .lightType = slime.lightType,
            .lightIntensity = slime.lightIntensity,
            .lightColor = slime.lightColor,
            .lightLocalPos = slime.lightLocalPos,
            .lightLocalRotation = slime.lightLocalRotation};
}

// Only sounds that the record has get a volume; absent ones stay absent.
void SetLegacyVolumes(SlimeData& slime) {
    if (slime.audioMove) slime.audioMove->volume = 0;
    if (slime.audioStart) slime.audioStart->volume = 0.188f;
    if (slime.audioStop) slime.audioStop->volume = 0.15f;
}

// Old records had one unnamed decoration at most. Without a mesh there is none.
std::vector<DecoElementData> LegacyDecorations(const SlimeData& slime) {
    if (!slime.childObject || slime.childObject->empty()) return {};
    return {{.childCount = slime.childCount,
             .childScale = slime.childScale,
             .childObject = *slime.childObject,
             .childMaterials = slime.childMaterials,
             .allowChild3dRotation = slime.allowChild3dRotation,
             .allowChildStretch = slime.allowChildStretch,
             .childHeight = slime.childHeight}};
}

void DropDecorationsWithoutMaterials(SlimeData& slime) {
    // The predicate runs once per element, so each dropped decoration is logged once.
    std::erase_if(slime.decoData, [](const DecoElementData& deco) {
        if (deco.childMaterials.empty()) Log::Warning("Missing childMaterials for deco: {}", deco.decoName);
        return deco.childMaterials.empty();
    });
}

}  // namespace

void Migrate(SlimeData& slime) {
    const std::string version = SlimeStorage::VerToStr(slime.version, '.');
    Log::Info("SlimeData version: {}", version);
    // This only logs; such a record still goes through the steps below.
    if (slime.IsBeforeVersion(1, 4, 0)) Log::Error("Illegal version: {}", version);
    // This must come before the light is built, which copies lightType.
    if (slime.IsBeforeVersion(1, 5, 0)) slime.lightType = LightType::Point;
    if (slime.IsBeforeVersion(1, 6, 0)) slime.lightData = LegacyLight(slime);
    if (slime.IsBeforeVersion(1, 7, 0)) slime.textureOverrideColor = ToColor(Hsv{slime.textureHue, 0.5f, 0.5f});
    if (slime.IsBeforeVersion(2, 1, 0)) SetLegacyVolumes(slime);
    if (slime.IsBeforeVersion(2, 3, 0)) slime.decoData = LegacyDecorations(slime);
    if (slime.IsBeforeVersion(2, 4, 0)) slime.canisterID = DEFAULT_CANISTER;
    if (slime.IsBeforeVersion(2, 5, 0)) {
        // This must follow the 2.3.0 step, as the decoration built there may have no materials
        // either.
        DropDecorationsWithoutMaterials(slime);
        slime.recipeData.reset();
    }
}

}  // namespace quelmora
