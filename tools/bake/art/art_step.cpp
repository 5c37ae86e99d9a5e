#include "bake/art/svg.h"
#include "bake/disk.h"
#include "bake/steps.h"
#include "engine/render/image_codec.h"

namespace quelmora {

namespace {

/// Interface art is drawn in canvas units, and a phone has about two pixels for each.
constexpr float INTERFACE_SCALE = 2;

void PlanFolder(Plan& plan, const Path& folder, const Path& output, float scale) {
    for (const Path& file : FilesUnder(folder, ".svg")) {
        plan.Add(output / file.lexically_relative(folder).replace_extension(".png"), {file}, [file, scale] {
            const Svg svg(file);
            return EncodePng(svg.Render(glm::round(svg.Size() * scale)));
        });
    }
}

}  // namespace

void PlanArt(Plan& plan) {
    PlanFolder(plan, plan.content / "ui", "UI", INTERFACE_SCALE);
    PlanFolder(plan, plan.content / "textures", "Textures", 1);
}

}  // namespace quelmora
