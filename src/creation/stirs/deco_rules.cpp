/*
 * Colours a decoration's materials, and works the decorations' speeds and sounds into the live
 * slime. The first three functions touch only their arguments; the others reach the slime through
 * `Slimer::Instance()`. `ApplyDecoEffects` changes the speed in place, while `RestoreBaseFeel`
 * works it out afresh from the stored base and whatever is still in `decoData`, so a preview has
 * to be removed first if it is not to count.
 */
#include "creation/stirs/deco_rules.h"

#include "core/storage/slime_storage.h"
#include "core/util/numbers.h"
#include "slime/slimer.h"

namespace quelmora {

void ApplyAutoColor(std::span<const MaterialPtr> materials, Color slimeTint) {
    if (materials.empty()) return;
    const Hsv offsets = TintOffsets(slimeTint);
    // Taken before the loop, which recolours the first material too. With a slime hue of 0.1 and a
    // first hue of 0.3 the turn is -0.2, so a material at 0.5 goes to 0.3.
    const float turn = offsets.h - ToHsv(materials.front()->GetColor()).h;
    for (const MaterialPtr& material : materials) {
        const Color own = material->GetColor();
        const Hsv hsv = ToHsv(own);
        const Hsv matched{GameUtils::Mod(hsv.h + turn, 1), Clamp01(hsv.s + offsets.s), Clamp01(hsv.v + offsets.v)};
        material->SetColor(ToColor(matched).WithAlpha(own.a));
    }
}

void ApplyColorSet(std::span<const MaterialPtr> materials, std::span<const Color> colors) {
    // The shorter list sets the end: materials beyond the colours keep what they have.
    for (std::size_t i = 0; i < std::min(materials.size(), colors.size()); ++i) {
        materials[i]->SetColor(colors[i].WithAlpha(materials[i]->GetColor().a));
    }
}

float PhysicsSpeedWithChild(float slimeSpeed, float decoSpeed) {
    constexpr float PULL = 0.4f;
    // A slime at 1 with a decoration at 0.5 gets 0.8, and with one at 0 or below it gets 0.6. A
    // decoration at 2 would give 1.4, which the outer `min` holds to 1.
    return std::min(Lerp(slimeSpeed, std::max(decoSpeed, 0.0f), PULL), slimeSpeed);
}

void ColorCurrentDeco(const CreateElementDeco& deco, const CreateElementDecoColor& set) {
    Slimer& slimer = Slimer::Instance();
    const DecoElement* kind = slimer.Decorations().CurDeco();
    if (!kind) return;
    if (!set.defaultColor) {
        ApplyColorSet(kind->childMaterials, set.colors);
    } else if (deco.childAutoColor) {
        ApplyAutoColor(kind->childMaterials, slimer.Look().textureOverrideColor);
    }
}

void ApplyDecoEffects(const CreateElementDeco& deco, const SlimeData& decoData) {
    if (decoData.ChildCount() <= 0) return;
    Slimer& slimer = Slimer::Instance();
    if (deco.childOverrideSound) {
        slimer.Sounds().ApplyAudio(decoData);
        slimer.Sounds().KeepBaseLevels();
    }
    float& speed = slimer.Parameters().physicsSpeed;
    // Written through the reference, so calls add up: two decorations at 0.5 take a speed of 1 to
    // 0.8 and then to 0.68.
    speed = PhysicsSpeedWithChild(speed, decoData.physicsSpeed);
}

void RemovePreviewDeco() {
    SlimeDecorations& decorations = Slimer::Instance().Decorations();
    if (decorations.CurDeco()) decorations.decoData.pop_back();
}

void RestoreBaseFeel(std::string_view protoName) {
    Slimer& slimer = Slimer::Instance();
    SlimeParameters base;
    base.Apply(SlimeStorage::GetSlimeData(protoName));

    SlimeParameters& feel = slimer.Parameters();
    feel.fingerPressStrength = base.fingerPressStrength;
    feel.relativeMovementConstraint = base.relativeMovementConstraint;
    feel.isFixedDuringSwipe = base.isFixedDuringSwipe;
    feel.tightnessFactor = base.tightnessFactor;
    feel.physicsSpeed = base.physicsSpeed;
    for (const DecoElement& kind : slimer.Decorations().decoData) {
        if (kind.childCount <= 0) continue;
        feel.physicsSpeed =
            PhysicsSpeedWithChild(feel.physicsSpeed, SlimeStorage::GetSlimeData(kind.decoName).physicsSpeed);
    }
}

}  // namespace quelmora
