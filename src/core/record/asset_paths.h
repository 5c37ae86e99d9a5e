#pragma once

#include <string>
#include <string_view>

namespace quelmora {

enum class RenderQuality { Low = 10, High = 100 };

constexpr RenderQuality RENDER_QUALITY = RenderQuality::High;

constexpr std::string_view AUDIO_PATH = "Audio/";
constexpr std::string_view MESH_PATH = "Meshes/";
constexpr std::string_view MATERIAL_HIGH_PATH = "Materials/";
constexpr std::string_view MATERIAL_LOW_PATH = "Materials-Low/";
constexpr std::string_view TEXTURE_PATH = "Textures/";
constexpr std::string_view TEXTURE_LOW_PATH = "Textures-Low/";

/// The name of a texture that the player made, which a record holds whole.
constexpr std::string_view USER_TEXTURE = "__user";

constexpr std::string_view MaterialPath(RenderQuality quality) {
    return quality == RenderQuality::High ? MATERIAL_HIGH_PATH : MATERIAL_LOW_PATH;
}

/// The path of an asset that a record names. A name that would leave the folder gives the empty path, which no asset
/// has, so it counts as missing.
std::string AssetPath(std::string_view folder, std::string_view name);

}  // namespace quelmora
