/*
 * Loads packaged files and keeps one shared asset per path in a cache for its kind. The loaders
 * share one route: look in the cache, check the path, read the file, decode it, then name and
 * store the result. Texts are read afresh at each call. Cached assets stay until ReleaseUnused
 * finds that only the cache holds them.
 */
#include "engine/assets/assets.h"

#include "engine/assets/asset_formats.h"
#include "engine/audio/audio_clip.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace quelmora {

namespace {

/// Paths come out of slime files and gifts, so they are not to be trusted.
bool StaysInFolder(std::string_view path) {
    // The length is given because the set itself contains a null character, which would otherwise
    // end it early.
    const bool hasOddCharacter = path.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos;
    // The added slashes let ".." match only as a whole part, at either end too: "../a" and "a/.."
    // are refused, "a..b" is not.
    return !hasOddCharacter && !path.starts_with('/') && fmt::format("/{}/", path).find("/../") == std::string::npos;
}

std::optional<Bytes> ReadPackaged(std::string_view path) {
    if (!StaysInFolder(path)) return std::nullopt;
    const Files& files = *Device().files;
    try {
        return files.Read(files.PackagedFolder() + std::string(path));
    } catch (const FileError&) {
        return std::nullopt;
    }
}

template <class Cache, class Reader>
typename Cache::mapped_type Load(Cache& cache, std::string_view path, std::string_view ending, Reader read) {
    if (const auto found = cache.find(path); found != cache.end()) return found->second;
    auto file = ReadPackaged(fmt::format("{}{}", path, ending));
    if (!file) return nullptr;
    try {
        const auto asset = read(std::move(*file));
        // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path becomes
        // the name.
        asset->name = path.substr(path.rfind('/') + 1);
        // Stored only once reading has succeeded, so a path that failed is tried again at the next
        // load.
        return cache[std::string(path)] = asset;
    } catch (const std::exception& error) {
        Log::Error("Unable to read {}{}: {}", path, ending, error.what());
        return nullptr;
    }
}

template <class Cache>
void DropUnused(Cache& cache) {
    // A count of 1 is the cache's own pointer.
    std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace

std::shared_ptr<Texture> Assets::LoadTexture(std::string_view path) {
    const auto wrap = path.starts_with("Textures") ? Texture::Wrap::Repeat : Texture::Wrap::Clamp;
    return Load(textures, path, ".png",
                [wrap](Bytes file) { return std::make_shared<Texture>(std::move(file), "", wrap); });
}

std::shared_ptr<const Material> Assets::LoadMaterial(std::string_view path) {
    return Load(materials, path, ".json",
                [this](const Bytes& file) { return std::make_shared<Material>(ReadMaterial(AsText(file), *this)); });
}

std::shared_ptr<Mesh> Assets::LoadMesh(std::string_view path) {
    return Load(meshes, path, ".json",
                [](const Bytes& file) { return std::make_shared<Mesh>(ReadMesh(AsText(file))); });
}

std::shared_ptr<const AudioClip> Assets::LoadClip(std::string_view path) {
    return Load(clips, path, ".wav",
                [](const Bytes& file) { return std::make_shared<AudioClip>(AudioClip{.sound = ReadWav(file)}); });
}

std::optional<std::string> Assets::LoadText(std::string_view path) {
    const auto file = ReadPackaged(path);
    return file ? std::optional<std::string>(AsText(*file)) : std::nullopt;
}

void Assets::ReleaseUnused() {
    DropUnused(materials);  // first, because they hold textures
    DropUnused(textures);
    DropUnused(meshes);
    DropUnused(clips);
}

}  // namespace quelmora
