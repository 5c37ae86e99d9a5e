/*
 * Turns a slime's merged JSON settings into the SlimeData that the game stores. ReadSlimeRecord
 * hands each section to its own reader, and they all write into the one record. A reader takes the
 * keys that it knows from an Authored and then calls ExpectNoMore, so that call has to come last.
 * Materials start from a packaged one and decorations from a shared list, and the slime's own
 * settings are laid over a copy.
 */
#include "bake/slimes/slime_record.h"

#include <array>

#include "engine/assets/assets.h"

namespace quelmora {

namespace {

// The match is exact, so "med" or an empty text throws instead of falling back to a level.
FlipProtectionLevel ReadFlipProtection(const std::string& level) {
    if (level == "None") return FlipProtectionLevel::None;
    if (level == "Low") return FlipProtectionLevel::Low;
    if (level == "Med") return FlipProtectionLevel::Med;
    if (level == "High") return FlipProtectionLevel::High;
    throw std::runtime_error("Not a level of flip protection: " + level);
}

void ReadFeel(Authored feel, SlimeData& slime) {
    feel.TakeInto("physicsSpeed", slime.physicsSpeed);
    feel.TakeInto("velocityDecay", slime.velocityDecay);
    feel.TakeInto("stretchFactor", slime.stretchFactor);
    feel.TakeInto("tightnessFactor", slime.tightnessFactor);
    feel.TakeInto("materialStickiness", slime.materialStickiness);
    feel.TakeInto("pokeEffect", slime.pokeEffect);
    feel.TakeInto("relativeMovementConstraint", slime.relativeMovementConstraint);
    feel.TakeInto("fingerPressStrength", slime.fingerPressStrength);
    feel.TakeInto("fingerRadius", slime.fingerRadius);
    feel.TakeInto("fingerStrength", slime.fingerStrength);
    feel.TakeInto("isFixedDuringSwipe", slime.isFixedDuringSwipe);
    feel.TakeInto("isStickyBubble", slime.isStickyBubble);
    feel.TakeInto("bubbleFrequency", slime.bubbleFrequency);
    feel.TakeInto("applyInitialForces", slime.applyInitialForces);
    // Written as a word, so it is taken as text and converted, where the other settings go
    // straight into the slime's fields.
    slime.flipProtectionLevel = ReadFlipProtection(feel.Take<std::string>("flipProtectionLevel"));
    feel.ExpectNoMore();
}

void ReadSounds(Authored sounds, SlimeData& slime) {
    // One kind and one pitch serve all three sounds: a kind of "wet" gives move_wet, start_wet and
    // stop_wet.
    const auto kind = sounds.Take<std::string>("kind");
    const auto pitch = sounds.Take<float>("pitch");
    slime.audioMove = {"move_" + kind, pitch, 0};  // the slime's motion sets its volume
    slime.audioStart = {"start_" + kind, pitch, sounds.Take<float>("startVolume")};
    slime.audioStop = {"stop_" + kind, pitch, sounds.Take<float>("stopVolume")};
    sounds.TakeInto("movementSoundDecayDuration", slime.movementSoundDecayDuration);
    sounds.TakeInto("isStartAudioPlaying", slime.isStartAudioPlaying);
    sounds.ExpectNoMore();
}

void ReadLight(Authored light, SlimeData& slime) {
    const auto [x, y, z] = light.Take<std::array<float, 3>>("angles");
    slime.lightData = {.isActive = true,
                       .lightType = LightType::Directional,
                       .lightColor = light.Take<Color>("color"),
                       .lightLocalRotation = EulerRotation({x, y, z})};
    slime.ambientLightColor = light.Take<Color>("ambient");
    slime.specialEffect = light.Take<bool>("rotates") ? SpecialEffect::LightRotate : SpecialEffect::None;
    light.ExpectNoMore();
}

// Fills x and y and sets z to 0. Without the key, value keeps what it had. The source comes by
// reference, so that the key counts as taken when the caller checks for leftovers.
void TakePair(Authored& source, const std::string& key, Vec3& value) {
    if (const auto pair = source.TakeIfPresent<std::array<float, 2>>(key)) value = {(*pair)[0], (*pair)[1], 0};
}

// Loads the packaged material by name, captures its values and replaces just the ones that the
// source gives. Assets has to be ready by then, which Workshop::Record sees to by opening the
// studio first.
MaterialData ReadMaterial(Authored source) {
    const auto name = source.Take<std::string>("name");
    const auto packaged = Assets::Instance().LoadMaterial(AssetPath(MATERIAL_HIGH_PATH, name));
    if (!packaged) throw std::runtime_error("No material is named " + name);

    MaterialData material = MaterialData::Capture(packaged.get());
    source.TakeInto("color", material.color);
    source.TakeInto("mainTx", material.mainTx);
    source.TakeInto("normalTx", material.normalTx);
    source.TakeInto("detailAlbedoTx", material.detailAlbedoTx);
    source.TakeInto("metallicTx", material.metallicTx);
    source.TakeInto("smoothness", material.smoothness);
    source.TakeInto("smoothnessMetallic", material.smoothnessMetallic);
    source.TakeInto("metallic", material.metallic);
    source.TakeInto("normalScale", material.normalScale);
    TakePair(source, "txOffset", material.txOffset);
    TakePair(source, "txScale", material.txScale);
    // A colour also switches emission on. Without one, both keep the packaged material's values.
    if (const auto emission = source.TakeIfPresent<Color>("emissionColor")) {
        material.isEmission = true;
        material.emissionColor = *emission;
    }
    source.ExpectNoMore();
    return material;
}

DecoElementData ReadDecoration(const Json& entry, const Decorations& decorations) {
    // A bare name is short for an object that has only a name.
    Authored source(entry.is_string() ? Json{{"name", entry}} : entry);
    const auto name = source.Take<std::string>("name");
    if (!decorations.contains(name)) throw std::runtime_error("No decoration is named " + name);

    // A copy, since the changes below are for this slime alone and the list serves the others too.
    Decoration decoration = decorations.at(name);
    source.TakeInto("count", decoration.count);
    source.TakeInto("scale", decoration.scale);
    if (const auto colors = source.TakeIfPresent<std::vector<Color>>("colors")) {
        // An empty list would make the remainder below divide by zero.
        if (colors->empty()) throw std::runtime_error("No colours for " + name);
        // The colours repeat in order: five pieces with two colours get colours 0, 1, 0, 1, 0.
        for (std::size_t i = 0; i < decoration.pieces.size(); ++i) {
            decoration.pieces[i].color = (*colors)[i % colors->size()];
        }
    }
    source.ExpectNoMore();
    return decoration.ToRecord();
}

}  // namespace

SlimeData ReadSlimeRecord(Authored source, const Decorations& decorations) {
    SlimeData slime;
    ReadFeel(Authored(source.Take("feel")), slime);
    ReadSounds(Authored(source.Take("sounds")), slime);
    ReadLight(Authored(source.Take("light")), slime);
    source.TakeInto("refractionLevel", slime.refractionLevel);
    source.TakeInto("jar", slime.canisterID);
    if (const auto material = source.TakeIfPresent("material")) slime.slimeMat1 = ReadMaterial(Authored(*material));
    if (const auto second = source.TakeIfPresent("secondMaterial")) slime.slimeMat2 = ReadMaterial(Authored(*second));
    if (const auto tint = source.TakeIfPresent<Color>("tint")) {
        slime.overrideTextureHue = true;
        slime.textureOverrideColor = *tint;
    }
    for (const Json& entry : source.Take("decorations")) slime.decoData.push_back(ReadDecoration(entry, decorations));
    // Only its catalogue picture has these.
    source.Take("shape");
    // Both are taken and dropped so that they don't count as leftovers. A surface may be missing
    // here, but PlanPictures needs one for a base.
    source.TakeIfPresent("surface");
    source.ExpectNoMore();
    return slime;
}

}  // namespace quelmora
