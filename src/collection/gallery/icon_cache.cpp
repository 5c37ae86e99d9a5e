/*
 * Keeps up to 64 pictures in a list ordered by use and reads a missing one from the device's
 * files. Get brings the wanted entry to the front, then drops the last one if the list has grown
 * too long. Preload fills the free places through Get.
 */
#include "collection/gallery/icon_cache.h"

#include <algorithm>

#include "core/storage/slime_names.h"
#include "core/storage/slime_storage.h"
#include "engine/render/image_codec.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace quelmora {

namespace {

TexturePtr ReadIcon(const std::string& name) {
    constexpr int LARGEST_ICON = 1024;
    // A saved icon wins over a packaged one of the same name.
    std::string path = SlimeStorage::GetPersistentIconFname(name);
    if (!Device().files->Exists(path)) path = SlimeStorage::GetAssetIconFname(name);
    try {
        return std::make_shared<Texture>(DecodeImage(Device().files->Read(path), LARGEST_ICON));
    } catch (const std::runtime_error& error) {
        if (!SlimeStorage::IsSlimeInternal(name)) Log::Warning("Error loading icon file - {}: {}", path, error.what());
        return nullptr;
    }
}

}  // namespace

std::list<IconCache::Entry>::iterator IconCache::Find(const std::string& name) {
    return std::ranges::find(slimeImages, name, &Entry::first);
}

TexturePtr IconCache::Get(const std::string& name) {
    if (const auto known = Find(name); known != slimeImages.end()) {
        // `splice` relinks the node, so nothing is copied or decoded again.
        slimeImages.splice(slimeImages.begin(), slimeImages, known);
    } else {
        slimeImages.emplace_front(name, ReadIcon(name));
        if (slimeImages.size() > CAPACITY) slimeImages.pop_back();
    }
    return slimeImages.front().second;
}

// The names are taken by value because the routine runs on after the call that started it.
Routine IconCache::Preload(std::vector<std::string> names) {
    for (const std::string& name : names) {
        // At 64 entries another Get would evict a picture, perhaps one just asked for by a cell.
        if (slimeImages.size() == CAPACITY) break;
        if (Find(name) != slimeImages.end()) continue;
        Get(name);
        co_await NextFrame{};
    }
}

}  // namespace quelmora
