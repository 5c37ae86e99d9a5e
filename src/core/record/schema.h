/*
 * Ties C++ types to their names in a slime file and lets generic code walk their members.
 * `ForEachMember` calls the visitor with a member's name and a reference to the member, one after
 * another in the order of the file. The same list serves reading and writing, because the record's
 * constness is deduced and passed on to its members. Two of the types have a name but no list. A
 * member that isn't listed here is invisible to code that goes by these lists.
 */
#pragma once

#include <string_view>
#include <type_traits>

#include "core/record/slime_data.h"

namespace quelmora {

/// A type's name in a slime file, and its members' names in their order there. Reading, writing and checking a record
/// all walk these lists. Other programs rely on every word of them.
template <class Type>
struct Schema;

// A type without a schema makes this false rather than an error, because `Schema` is only declared
// in general. `std::is_class_v` also turns away an enumeration that has a `NAME`.
template <class Type>
concept Record = std::is_class_v<Type> && requires {
    Schema<Type>::NAME;
};

template <>
struct Schema<Color> {
    // The name in the file needn't be the C++ name: `Color` is stored as `SerializableColor`.
    static constexpr std::string_view NAME = "SerializableColor";

    // `auto&` binds to a const record as well as to a mutable one, so a visitor that fills members
    // in needs a mutable record. The visitor is called as an lvalue again and again, so it can
    // keep state, such as a count of the members seen.
    static void ForEachMember(auto& record, auto&& visit) {
        visit("r", record.r);
        visit("g", record.g);
        visit("b", record.b);
        visit("a", record.a);
    }
};

template <>
struct Schema<Vec3> {
    static constexpr std::string_view NAME = "SerializableVector3";

    // The order of the calls is the order in the file, so swapping two lines here changes the
    // format even though the names stay the same.
    static void ForEachMember(auto& record, auto&& visit) {
        visit("x", record.x);
        visit("y", record.y);
        visit("z", record.z);
    }
};

template <>
struct Schema<Quat> {
    static constexpr std::string_view NAME = "SerializableQuaternion";

    // `w` comes last. Code that takes the members by order rather than by name depends on this.
    static void ForEachMember(auto& record, auto&& visit) {
        visit("x", record.x);
        visit("y", record.y);
        visit("z", record.z);
        visit("w", record.w);
    }
};

template <>
struct Schema<SpecialEffect> {
    // There is no `ForEachMember`, so generic code has to handle this type before it tries to walk
    // members.
    static constexpr std::string_view NAME = "SpecialEffect";
};

template <>
struct Schema<FlipProtectionLevel> {
    // Like `SpecialEffect`, this has only a name to offer and can't be walked.
    static constexpr std::string_view NAME = "FlipProtectionLevel";
};

template <>
struct Schema<MaterialData> {
    static constexpr std::string_view NAME = "MaterialData";

    // The visitor gets arguments of several types, such as text, floats, vectors and an optional,
    // so it must be generic or overloaded. The strings are what the file holds: a C++ member can
    // be renamed as long as its string stays.
    static void ForEachMember(auto& record, auto&& visit) {
        visit("name", record.name);
        visit("color", record.color);
        visit("mainTx", record.mainTx);
        visit("normalTx", record.normalTx);
        visit("detailAlbedoTx", record.detailAlbedoTx);
        visit("metallicTx", record.metallicTx);
        visit("smoothness", record.smoothness);
        visit("smoothnessMetallic", record.smoothnessMetallic);
        visit("metallic", record.metallic);
        visit("normalScale", record.normalScale);
        visit("txOffset", record.txOffset);
        visit("txScale", record.txScale);
        visit("isEmission", record.isEmission);
        visit("emissionColor", record.emissionColor);
        // Visited even when there is no picture, so the visitor has to deal with an empty
        // optional.
        visit("userTexturePng", record.userTexturePng);
        // An array of three bytes rather than a record with a schema of its own.
        visit("version", record.version);
    }
};

template <>
struct Schema<DecoElementData> {
    static constexpr std::string_view NAME = "DecoElementData";

    // There is no `version` in this list, unlike in the one for `MaterialData`, so code that looks
    // for a version can't expect it in every record.
    static void ForEachMember(auto& record, auto&& visit) {
        visit("decoName", record.decoName);
        visit("childCount", record.childCount);
        visit("childScale", record.childScale);
        visit("childObject", record.childObject);
        visit("childMaterials", record.childMaterials);
        visit("allowChild3dRotation", record.allowChild3dRotation);
        visit("allowChildStretch", record.allowChildStretch);
        visit("childHeight", record.childHeight);
    }
};

template <>
struct Schema<LightData> {
    static constexpr std::string_view NAME = "LightData";

    // Names have to be unique only within one list: `version` and `lightType` also appear in
    // `SlimeData`, where they are separate members.
    static void ForEachMember(auto& record, auto&& visit) {
        visit("isActive", record.isActive);
        visit("lightType", record.lightType);
        visit("lightIntensity", record.lightIntensity);
        visit("lightColor", record.lightColor);
        visit("lightLocalPos", record.lightLocalPos);
        visit("lightLocalRotation", record.lightLocalRotation);
        visit("version", record.version);
    }
};

template <>
struct Schema<AudioSourceData> {
    static constexpr std::string_view NAME = "AudioSourceData";

    static void ForEachMember(auto& record, auto&& visit) {
        visit("clipName", record.clipName);
        visit("pitch", record.pitch);
        visit("volume", record.volume);
        visit("version", record.version);
    }
};

template <>
struct Schema<SlimeRecipeData> {
    static constexpr std::string_view NAME = "SlimeRecipeData";

    // This list has no `version` either. `color` is the same word as in `MaterialData`, but
    // belongs to this type alone.
    static void ForEachMember(auto& record, auto&& visit) {
        visit("proto", record.proto);
        visit("color", record.color);
        visit("decos", record.decos);
        visit("decoColors", record.decoColors);
        visit("decoColorsReal", record.decoColorsReal);
    }
};

template <>
struct Schema<SlimeData> {
    static constexpr std::string_view NAME = "SlimeData";

    // The longest list, and the place where a slip in the order is easiest to miss. A new member
    // changes the format wherever it is put, at the end as well.
    static void ForEachMember(auto& record, auto&& visit) {
        visit("isFixedDuringSwipe", record.isFixedDuringSwipe);
        visit("fingerRadius", record.fingerRadius);
        visit("fingerStrength", record.fingerStrength);
        visit("decoData", record.decoData);
        visit("canisterID", record.canisterID);
        // Sixth here, not last as in `MaterialData`, `LightData` and `AudioSourceData`, so code
        // mustn't look for it at a fixed place.
        visit("version", record.version);
        visit("slimeUUID", record.slimeUUID);
        visit("ambientLightColor", record.ambientLightColor);
        visit("specialEffect", record.specialEffect);
        visit("overrideTextureHue", record.overrideTextureHue);
        visit("textureHue", record.textureHue);
        visit("textureOverrideColor", record.textureOverrideColor);
        visit("applyInitialForces", record.applyInitialForces);
        visit("refractionLevel", record.refractionLevel);
        visit("velocityDecay", record.velocityDecay);
        visit("stretchFactor", record.stretchFactor);
        visit("tightnessFactor", record.tightnessFactor);
        visit("physicsSpeed", record.physicsSpeed);
        visit("materialStickiness", record.materialStickiness);
        visit("pokeEffect", record.pokeEffect);
        visit("relativeMovementConstraint", record.relativeMovementConstraint);
        visit("fingerPressStrength", record.fingerPressStrength);
        visit("flipProtectionLevel", record.flipProtectionLevel);
        visit("isStickyBubble", record.isStickyBubble);
        visit("bubbleFrequency", record.bubbleFrequency);
        visit("audioMove", record.audioMove);
        visit("audioStart", record.audioStart);
        visit("audioStop", record.audioStop);
        visit("movementSoundDecayDuration", record.movementSoundDecayDuration);
        visit("isStartAudioPlaying", record.isStartAudioPlaying);
        // Visited whatever `hasLightData` says. The list doesn't look at the flag, so acting on it
        // is left to the code that uses the record.
        visit("lightData", record.lightData);
        visit("hasLightData", record.hasLightData);
        // These five repeat names from `LightData`, but they are the slime's own members, visited
        // in addition to those inside `lightData`.
        visit("lightType", record.lightType);
        visit("lightIntensity", record.lightIntensity);
        visit("lightColor", record.lightColor);
        visit("lightLocalPos", record.lightLocalPos);
        visit("lightLocalRotation", record.lightLocalRotation);
        // The seven members from here to `childHeight` have the same names as in `DecoElementData`
        // but another order, so one shared list couldn't serve both types.
        visit("childObject", record.childObject);
        visit("childMaterials", record.childMaterials);
        visit("childCount", record.childCount);
        visit("allowChild3dRotation", record.allowChild3dRotation);
        visit("allowChildStretch", record.allowChildStretch);
        visit("childScale", record.childScale);
        visit("childHeight", record.childHeight);
        visit("slimeMat1", record.slimeMat1);
        visit("slimeMat2", record.slimeMat2);
        visit("recipeData", record.recipeData);
    }
};

}  // namespace quelmora
