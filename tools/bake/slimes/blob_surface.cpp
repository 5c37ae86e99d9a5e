/*
 * Turns a surface's name from text into its enum value by searching a small fixed table.
 */
#include "bake/slimes/blob_surface.h"

#include <stdexcept>
#include <string_view>
#include <utility>

namespace quelmora {

BlobSurface ReadBlobSurface(const std::string& name) {
    constexpr std::pair<std::string_view, BlobSurface> NAMES[] = {
        {"plain", BlobSurface::Plain},   {"glassy", BlobSurface::Glassy}, {"watery", BlobSurface::Watery},
        {"jelly", BlobSurface::Jelly},   {"milky", BlobSurface::Milky},   {"fibrous", BlobSurface::Fibrous},
        {"dented", BlobSurface::Dented}, {"heat", BlobSurface::Heat}};
    // The match is exact, so "Plain" with a capital falls through to the error below.
    for (const auto& [known, surface] : NAMES) {
        if (name == known) return surface;
    }
    throw std::runtime_error("Unknown surface: " + name);
}

}  // namespace quelmora
