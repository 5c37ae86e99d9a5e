#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace quelmora {

/// A shader and the values of its uniforms, by name. Copying a material shares its textures.
/// A property that was never set reads as zero, clear or null.
class Material {
public:
    static constexpr std::string_view MAIN_COLOR = "_Color";
    static constexpr std::string_view MAIN_TEXTURE = "_MainTex";

    /// From this render queue on, what is drawn blends by its straight alpha.
    static constexpr int FIRST_BLENDED_QUEUE = 2500;

    Color GetColor(std::string_view property = MAIN_COLOR) const;
    float GetFloat(std::string_view property) const;
    TexturePtr GetTexture(std::string_view property = MAIN_TEXTURE) const;
    bool HasKeyword(std::string_view keyword) const;

    void SetColor(std::string_view property, Color color);
    void SetFloat(std::string_view property, float value);
    void SetTexture(std::string_view property, TexturePtr texture);
    void SetKeyword(std::string_view keyword, bool isOn);
    void ClearKeywords();

    void SetColor(Color color) { SetColor(MAIN_COLOR, color); }
    void SetTexture(TexturePtr texture) { SetTexture(MAIN_TEXTURE, std::move(texture)); }

    /// Scales the texture's coordinates so that its middle stays in the middle.
    void TileAboutCenter(float scale) {
        textureScale = Vec2(scale);
        textureOffset = Vec2((1 - scale) / 2);
    }

    std::string name;
    std::string shaderName;
    int renderQueue = 2000;  ///< lower is drawn earlier; the float "_ZWrite" says whether it writes depth
    Texture::Filter filter = Texture::Filter::Mipmapped;
    Vec2 textureOffset{0};
    Vec2 textureScale{1};

private:
    template <class Value>
    using ByName = std::map<std::string, Value, std::less<>>;

    ByName<Color> colors;
    ByName<float> floats;
    ByName<TexturePtr> textures;
    std::set<std::string, std::less<>> keywords;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace quelmora
