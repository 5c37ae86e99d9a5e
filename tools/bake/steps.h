#pragma once

#include "bake/plan.h"

namespace quelmora {

/// Data, materials, shaders, meshes and fonts, as they are.
void PlanCopies(Plan& plan);

/// Vector art as pictures.
void PlanArt(Plan& plan);

/// Sound clips, synthesised from their recipes.
void PlanSounds(Plan& plan);

/// The slimes' colour, surface and inclusion maps, from their recipes.
void PlanTextures(Plan& plan);

/// The textures and meshes of the decorations' pieces.
void PlanPieces(Plan& plan);

/// Slime files, their list and their pictures.
void PlanSlimes(Plan& plan);

struct Step {
    const char* folder;  ///< under tools/bake: a change to the code in it runs the step's jobs again
    void (*plan)(Plan&);
};

inline constexpr Step STEPS[] = {
    {"copies", PlanCopies},     {"art", PlanArt},       {"sounds", PlanSounds},
    {"textures", PlanTextures}, {"pieces", PlanPieces}, {"slimes", PlanSlimes},
};

}  // namespace quelmora
