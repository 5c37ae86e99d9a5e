#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/record/data_version.h"
#include "core/record/material_data.h"
#include "core/record/slime_recipe_data.h"
#include "engine/render/light.h"

namespace quelmora {

enum class SpecialEffect { None = 0, LightRotate = 1 };
enum class FlipProtectionLevel { None = 0, Low = 50, Med = 75, High = 100 };

/// The jar of a slime that names none.
constexpr std::string_view DEFAULT_CANISTER = "dc";

/// An empty list is stored as null.
using MaterialDataList = std::vector<std::optional<MaterialData>>;

/// One kind of decoration.
struct DecoElementData {
    bool operator==(const DecoElementData&) const = default;

    std::string decoName;
    int childCount = 1000;
    float childScale = 1;
    std::string childObject;  ///< the mesh of one piece
    MaterialDataList childMaterials;
    bool allowChild3dRotation = false;
    bool allowChildStretch = false;
    float childHeight = 0;
};

struct LightData {
    bool operator==(const LightData&) const = default;

    bool isActive = false;
    LightType lightType = LightType::Spot;
    float lightIntensity = 0;
    Color lightColor = CLEAR;
    Vec3 lightLocalPos{0};
    Quat lightLocalRotation{0, 0, 0, 0};
    DataVersion version = CURRENT_DATA_VERSION;
};

struct AudioSourceData {
    bool operator==(const AudioSourceData&) const = default;

    std::string clipName;
    float pitch = 0;
    float volume = 0;
    DataVersion version = CURRENT_DATA_VERSION;
};

/// All that is saved of a slime. The defaults are those of a new record: what a file lacks reads as zero.
struct SlimeData {
    /// The pieces of all decorations.
    int ChildCount() const;
    bool IsBeforeVersion(std::uint8_t major, std::uint8_t minor, std::uint8_t patch) const;

    bool operator==(const SlimeData&) const = default;

    bool isFixedDuringSwipe = true;
    float fingerRadius = 1;
    float fingerStrength = 1;
    std::vector<DecoElementData> decoData;
    std::string canisterID;
    DataVersion version = CURRENT_DATA_VERSION;
    std::string slimeUUID;
    Color ambientLightColor = CLEAR;
    SpecialEffect specialEffect = SpecialEffect::None;
    bool overrideTextureHue = false;
    Color textureOverrideColor = CLEAR;
    bool applyInitialForces = false;
    float refractionLevel = 0;
    float velocityDecay = 0;
    float stretchFactor = 0;
    float tightnessFactor = 0;
    float physicsSpeed = 0;
    float materialStickiness = 0;
    float pokeEffect = 0;
    float relativeMovementConstraint = 0;
    float fingerPressStrength = 0;
    FlipProtectionLevel flipProtectionLevel = FlipProtectionLevel::None;
    bool isStickyBubble = false;
    float bubbleFrequency = 0;
    std::optional<AudioSourceData> audioMove;
    std::optional<AudioSourceData> audioStart;
    std::optional<AudioSourceData> audioStop;
    float movementSoundDecayDuration = 0;
    bool isStartAudioPlaying = false;
    std::optional<LightData> lightData;
    std::optional<MaterialData> slimeMat1;
    std::optional<MaterialData> slimeMat2;
    std::optional<SlimeRecipeData> recipeData;

    // What old versions stored instead. Every file still has these; only the migration reads them.
    float textureHue = 0;
    bool hasLightData = false;
    LightType lightType = LightType::Spot;
    float lightIntensity = 0;
    Color lightColor = CLEAR;
    Vec3 lightLocalPos{0};
    Quat lightLocalRotation{0, 0, 0, 0};
    std::optional<std::string> childObject;
    MaterialDataList childMaterials;
    int childCount = 0;
    bool allowChild3dRotation = false;
    bool allowChildStretch = false;
    float childScale = 0;
    float childHeight = 0;
};

}  // namespace quelmora
