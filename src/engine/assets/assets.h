#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/support/singleton.h"

namespace quelmora {

class Material;
class Mesh;
class Texture;
struct AudioClip;

/// The packaged assets, by path without an ending, such as "Materials/Spot". An asset is named after the last part
/// of its path and is shared by all who load it. A path that names nothing, or would leave the folder, gives null.
/// So does a damaged file, with an error in the log.
class Assets : public Singleton<Assets> {
public:
    std::shared_ptr<Texture> LoadTexture(std::string_view path);
    std::shared_ptr<const Material> LoadMaterial(std::string_view path);
    std::shared_ptr<Mesh> LoadMesh(std::string_view path);
    std::shared_ptr<const AudioClip> LoadClip(std::string_view path);

    /// A text file, by path with its ending.
    std::optional<std::string> LoadText(std::string_view path);

    /// Forgets whatever nothing else holds.
    void ReleaseUnused();

private:
    template <class Asset>
    using Cache = std::map<std::string, std::shared_ptr<Asset>, std::less<>>;

    Cache<Texture> textures;
    Cache<const Material> materials;
    Cache<Mesh> meshes;
    Cache<const AudioClip> clips;
};

}  // namespace quelmora
