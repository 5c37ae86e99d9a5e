#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "platform/audio_output.h"

namespace quelmora {

class Assets;

// Each reader throws when the file is not what it should be.

/// JSON with "shader", and optionally "queue", "mipmaps" (true, false or "nearest"), "tiling" and "offset" ([x, y]),
/// "keywords", and the objects "floats", "colors" ("#rrggbbaa" or four numbers) and "textures" (names in "Textures/").
/// Unless it says otherwise, the main colour is white, and depth is written in the queues that don't blend.
Material ReadMaterial(std::string_view text, Assets& assets);

/// JSON with "vertices" ([x, y, z] each), "triangles" (three indices each, in one list), and optionally "uvs" and
/// "normals".
Mesh ReadMesh(std::string_view text);

/// Mono 16-bit PCM.
MonoSamples ReadWav(ByteView file);

}  // namespace quelmora
