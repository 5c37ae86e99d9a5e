#pragma once

#include <span>

#include "core/catalogue/element_kinds.h"
#include "core/record/slime_data.h"
#include "engine/render/material.h"

namespace quelmora {

/// Gives the first material the slime's hue, and keeps the others' hues as far from it as they were.
void ApplyAutoColor(std::span<const MaterialPtr> materials, Color slimeTint);

/// Each material takes the colour of its number, and keeps its alpha.
void ApplyColorSet(std::span<const MaterialPtr> materials, std::span<const Color> colors);

/// A decoration can only slow a slime down, and by no more than 40%.
float PhysicsSpeedWithChild(float slimeSpeed, float decoSpeed);

// These work on the live slime.

/// Colours the current decoration with the set, or after the slime when the decoration asks for that.
void ColorCurrentDeco(const CreateElementDeco& deco, const CreateElementDecoColor& set);

/// The decoration's effects on the slime's speed and, where it has sounds of its own, on those.
void ApplyDecoEffects(const CreateElementDeco& deco, const SlimeData& decoData);

/// Takes the decoration that was only being previewed off the slime again.
void RemovePreviewDeco();

/// Undoes what the stirs did to the slime's feel: it becomes that of the base, slowed by the decorations on it.
void RestoreBaseFeel(std::string_view protoName);

}  // namespace quelmora
