/*
 * Plans jobs that copy files byte for byte. Files from the listed content folders keep their
 * relative paths, so `data/a/b.json` becomes `Data/a/b.json`, while the fonts come from their own
 * paths and keep only their file names.
 */
#include <utility>

#include "bake/disk.h"
#include "bake/steps.h"

namespace quelmora {

namespace {

constexpr std::pair<const char*, const char*> COPIED_FOLDERS[] = {
    {"data", "Data"}, {"materials", "Materials"}, {"shaders", "Shaders"}, {"meshes", "Meshes"}};

void Copy(Plan& plan, const Path& source, const Path& output) {
    plan.Add(output, {source}, [source] { return ReadFile(source); });
}

}  // namespace

void PlanCopies(Plan& plan) {
    for (const auto& [from, to] : COPIED_FOLDERS) {
        const Path folder = plan.content / from;
        for (const Path& file : FilesUnder(folder)) Copy(plan, file, to / file.lexically_relative(folder));
    }
    for (const Path font : {MAIN_FONT_FILE, FALLBACK_FONT_FILE, CJK_FONT_FILE})
        Copy(plan, font, "Fonts" / font.filename());
}

}  // namespace quelmora
