/*
 * Turns the contents of asset files into materials, meshes and sounds: JSON for the first two, WAV
 * for the third. Optional JSON members fall back to defaults, while a missing required one, a
 * wrong type or a broken reference throws, so a caller gets a complete asset or an exception. The
 * sound reader finds its chunks with `FindChunk`, whose bounds checks rest on `ReadAt`.
 */
#include "engine/assets/asset_formats.h"

#include <algorithm>
#include <cstring>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/assets/assets.h"

namespace quelmora {

namespace {

using Json = nlohmann::json;

template <class Vector>
Vector ReadVector(const Json& numbers) {
    Vector vector;
    // A list that is too short throws at `at`; numbers beyond the vector's length are ignored.
    for (int i = 0; i < Vector::length(); ++i) vector[i] = numbers.at(i).get<float>();
    return vector;
}

template <class Vector>
std::vector<Vector> ReadVectors(const Json& list) {
    std::vector<Vector> vectors;
    for (const Json& numbers : list) vectors.push_back(ReadVector<Vector>(numbers));
    return vectors;
}

Color ReadColor(const Json& value) {
    // An array needs all four components, alpha included. Anything else must be a string in HTML
    // notation.
    if (value.is_array()) return {value.at(0), value.at(1), value.at(2), value.at(3)};
    return ReadHtmlColor(value.get<std::string>());
}

Texture::Filter ReadFilter(const Json& mipmaps) {
    // Compared first, since `get<bool>` throws on a string.
    if (mipmaps == "nearest") return Texture::Filter::NearestMipmap;
    return mipmaps.get<bool>() ? Texture::Filter::Mipmapped : Texture::Filter::Plain;
}

// A missing section gives an empty object, so the loops over it simply don't run.
Json::object_t Members(const Json& file, const char* key) { return file.value(key, Json::object_t()); }

template <class Number>
Number ReadAt(ByteView bytes, std::size_t offset) {
    if (offset + sizeof(Number) > bytes.size()) throw std::runtime_error("The sound file is cut short");
    Number number;
    // Copied rather than cast, because a number in the file may lie at an unaligned address. The
    // bytes are taken as they stand, so this needs a little-endian machine, as WAV is
    // little-endian.
    std::memcpy(&number, &bytes[offset], sizeof number);
    return number;
}

ByteView FindChunk(ByteView file, std::string_view id) {
    constexpr std::size_t FILE_HEADER = 12, CHUNK_HEADER = 8;
    for (std::size_t start = FILE_HEADER;;) {
        // Also what ends the loop when the chunk isn't there: past the last chunk this read
        // throws. Once it succeeds, the whole chunk header lies within the file, which the
        // `subspan` calls below need.
        const std::size_t size = ReadAt<std::uint32_t>(file, start + id.size());
        const ByteView rest = file.subspan(start + CHUNK_HEADER);
        if (size > rest.size()) throw std::runtime_error("The sound file is cut short");
        if (AsText(file.subspan(start, id.size())) == id) return rest.first(size);
        // Chunks start at even offsets, and the padding byte isn't part of the size: after a chunk
        // of 5 bytes at 12 the next starts at 12 + 8 + 5 + 1 = 26.
        start += CHUNK_HEADER + size + size % 2;
    }
}

}  // namespace

Material ReadMaterial(std::string_view text, Assets& assets) {
    const Json file = Json::parse(text);
    Material material;
    material.shaderName = file.at("shader");
    material.renderQueue = file.value("queue", material.renderQueue);
    material.filter = ReadFilter(file.value("mipmaps", Json(true)));
    material.textureScale = ReadVector<Vec2>(file.value("tiling", Json{1, 1}));
    material.textureOffset = ReadVector<Vec2>(file.value("offset", Json{0, 0}));
    // This and the depth default come before the file's own entries, which can then replace them.
    // The queue must be known by now, as the default depends on it.
    material.SetColor(WHITE);
    material.SetFloat("_ZWrite", material.renderQueue < Material::FIRST_BLENDED_QUEUE ? 1 : 0);

    for (const auto& [name, value] : Members(file, "floats")) material.SetFloat(name, value);
    for (const auto& [name, value] : Members(file, "colors")) material.SetColor(name, ReadColor(value));
    for (const auto& [name, value] : Members(file, "textures")) {
        const std::string path = "Textures/" + value.get<std::string>();
        material.SetTexture(name, assets.LoadTexture(path));
        // Fails at loading, with the path in the message, rather than leaving a material that
        // lacks a texture.
        if (!material.GetTexture(name)) throw std::runtime_error("Missing " + path);
    }
    for (const Json& keyword : file.value("keywords", Json::array()))
        material.SetKeyword(keyword.get<std::string>(), true);
    return material;
}

Mesh ReadMesh(std::string_view text) {
    const Json file = Json::parse(text);
    Mesh mesh;
    mesh.vertices = ReadVectors<Vec3>(file.at("vertices"));
    mesh.uvs = ReadVectors<Vec2>(file.value("uvs", Json::array()));
    mesh.normals = ReadVectors<Vec3>(file.value("normals", Json::array()));
    file.at("triangles").get_to(mesh.triangles);
    // Must come before the normals are worked out from the triangles. As the comparison is
    // unsigned, a negative index would fail it too.
    if (std::ranges::any_of(mesh.triangles, [&](std::size_t index) { return index >= mesh.vertices.size(); })) {
        throw std::runtime_error("A triangle names a vertex that the mesh lacks");
    }
    if (mesh.normals.empty()) mesh.RecalculateNormals();
    return mesh;
}

MonoSamples ReadWav(ByteView file) {
    // Mirrors the first 16 bytes of the format chunk, so the order and sizes of the members must
    // stay. Any further bytes in a longer chunk are ignored.
    struct Format {
        std::uint16_t encoding, channels;
        std::uint32_t sampleRate, bytesPerSecond;
        std::uint16_t bytesPerFrame, bitsPerSample;
    };
    constexpr int PCM = 1;

    const auto format = ReadAt<Format>(FindChunk(file, "fmt "), 0);
    if (format.encoding != PCM || format.channels != 1 || format.bitsPerSample != 16 || format.sampleRate == 0) {
        throw std::runtime_error("The sound is not mono 16-bit PCM");
    }
    const ByteView data = FindChunk(file, "data");
    MonoSamples sound;
    sound.sampleRate = static_cast<int>(format.sampleRate);
    // Two bytes make a sample, and an odd last byte is dropped: 7 bytes give 3 samples, and the
    // copy below takes 6 bytes.
    sound.samples.resize(data.size() / 2);
    std::copy_n(data.begin(), sound.samples.size() * 2, reinterpret_cast<std::uint8_t*>(sound.samples.data()));
    return sound;
}

}  // namespace quelmora
