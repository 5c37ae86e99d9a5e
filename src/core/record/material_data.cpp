/*
 * Copies a material's properties into a record, and sets them again on a copy of the packaged
 * material with that name. Textures are recorded by name and loaded again by it, except the
 * player's own picture, which travels as a PNG. A missing asset leads to null and a warning, or to
 * an exception while `MissingSlimeElementException::Enabled` is in force.
 */
#include "core/record/material_data.h"

#include "core/record/missing_slime_element_exception.h"
#include "core/util/text.h"
#include "engine/assets/assets.h"
#include "engine/render/image_codec.h"

namespace quelmora {

namespace {

constexpr std::string_view PARTICLE_SHADER = "Mobile/Particles/VertexLit Blended";

constexpr std::string_view PARTICLE_COLOR = "_EmisColor";
constexpr std::string_view EMISSION_COLOR = "_EmissionColor";
constexpr std::string_view NORMAL_MAP = "_BumpMap";
constexpr std::string_view DETAIL_MAP = "_DetailAlbedoMap";
constexpr std::string_view METALLIC_MAP = "_MetallicGlossMap";
constexpr std::string_view METALLIC = "_Metallic";
constexpr std::string_view SHININESS = "_Shininess";
constexpr std::string_view SMOOTHNESS = "_GlossMapScale";
constexpr std::string_view SMOOTHNESS_METALLIC = "_Glossiness";
constexpr std::string_view NORMAL_SCALE = "_BumpScale";

constexpr std::string_view DETAIL_KEYWORD = "_DETAIL_MULX2";
constexpr std::string_view METALLIC_KEYWORD = "_METALLICGLOSSMAP";
constexpr std::string_view EMISSION_KEYWORD = "_EMISSION";

// No texture gives the empty name, which `LoadTexture` turns back into null.
std::string TextureName(const Material& material, std::string_view property) {
    const TexturePtr texture = material.GetTexture(property);
    return texture ? texture->name : std::string();
}

void SetKeyword(Material& material, std::string_view keyword, bool isOn) {
    // A keyword that is already as wanted is left alone, so the warning below appears only when
    // one really changes.
    if (material.HasKeyword(keyword) == isOn) return;
    Log::Warning("Keyword was not previously enabled. This will probably not work on a mobile device");
    material.SetKeyword(keyword, isOn);
}

// The keyword follows the map that was actually loaded, so a texture that is missing also switches
// its keyword off.
void SetOptionalMap(Material& material, std::string_view property, std::string_view keyword, const TexturePtr& map) {
    material.SetTexture(property, map);
    SetKeyword(material, keyword, map != nullptr);
}

/// A damaged picture leaves a plain slime rather than half an applied one.
Pixels DecodeUserPicture(ByteView png) {
    try {
        return DecodeImage(png, MAX_USER_TEXTURE_SIDE);
    } catch (const ImageError& error) {
        // Only `ImageError` ends in the plain white picture; any other exception passes through.
        Log::Warning("Unable to load the slime's picture: {}", error.what());
        return Pixels(2, 2, ToColor32(WHITE));
    }
}

}  // namespace

// The colour is the one value whose source depends on the shader. The record doesn't keep which
// property it came from, so `Apply` sets both.
MaterialData MaterialData::Capture(const Material* material) {
    if (!material) return {};
    MaterialData data{
        .name = GameUtils::CleanObjName(material->name),
        .color = material->GetColor(material->shaderName == PARTICLE_SHADER ? PARTICLE_COLOR : Material::MAIN_COLOR),
        .mainTx = TextureName(*material, Material::MAIN_TEXTURE),
        .normalTx = TextureName(*material, NORMAL_MAP),
        .detailAlbedoTx = TextureName(*material, DETAIL_MAP),
        .metallicTx = TextureName(*material, METALLIC_MAP),
        .smoothness = material->GetFloat(SMOOTHNESS),
        .smoothnessMetallic = material->GetFloat(SMOOTHNESS_METALLIC),
        .metallic = material->GetFloat(METALLIC),
        .normalScale = material->GetFloat(NORMAL_SCALE),
        .txOffset = Vec3(material->textureOffset, 0),
        .txScale = Vec3(material->textureScale, 0),
        .isEmission = material->HasKeyword(EMISSION_KEYWORD),
        .emissionColor = material->GetColor(EMISSION_COLOR),
    };
    // There is a texture to read here, because `mainTx` would be empty without one.
    if (data.mainTx == USER_TEXTURE) data.userTexturePng = EncodePng(material->GetTexture()->GetPixels());
    return data;
}

MaterialPtr MaterialData::GetMaterial(RenderQuality quality) const {
    if (name.empty()) return nullptr;
    // The quality picks the folder, and there is no second try in the other one, unlike in
    // `LoadTexture`.
    const auto packaged = Assets::Instance().LoadMaterial(AssetPath(MaterialPath(quality), name));
    if (!packaged) {
        MissingSlimeElementException::ThrowIfEnabled("Missing Material: " + name);
        Log::Warning("Unable to load material: {}{}", MaterialPath(quality), name);
        return nullptr;
    }
    // The changes go to a copy, so the packaged material keeps its own values for the next slime
    // that uses it.
    const auto material = std::make_shared<Material>(*packaged);
    Apply(*material, quality);
    return material;
}

void MaterialData::Apply(Material& material, RenderQuality quality) const {
    material.SetColor(color);
    material.SetColor(PARTICLE_COLOR, color);

    // The decoded picture gets `mainTx` as its name, so a later `Capture` recognises it and stores
    // the picture again. A stored picture takes precedence over loading by name.
    material.SetTexture(userTexturePng ? std::make_shared<Texture>(DecodeUserPicture(*userTexturePng), mainTx)
                                       : LoadTexture(mainTx, quality));
    material.SetTexture(NORMAL_MAP, LoadTexture(normalTx, quality));
    SetOptionalMap(material, DETAIL_MAP, DETAIL_KEYWORD, LoadTexture(detailAlbedoTx, quality));
    SetOptionalMap(material, METALLIC_MAP, METALLIC_KEYWORD, LoadTexture(metallicTx, quality));

    material.SetFloat(METALLIC, metallic);
    // `Capture` doesn't read this property: it gets the value that was read from `_GlossMapScale`.
    material.SetFloat(SHININESS, smoothness);
    material.SetFloat(SMOOTHNESS, smoothness);
    material.SetFloat(SMOOTHNESS_METALLIC, smoothnessMetallic);
    material.SetFloat(NORMAL_SCALE, normalScale);
    // Drops the third component, which `Capture` fills with 0.
    material.textureOffset = Vec2(txOffset);
    material.textureScale = Vec2(txScale);

    SetKeyword(material, EMISSION_KEYWORD, isEmission);
    material.SetColor(EMISSION_COLOR, emissionColor);
}

TexturePtr MaterialData::LoadTexture(const std::string& name, RenderQuality quality) {
    if (name.empty()) return nullptr;
    TexturePtr texture;
    // A lower quality tries its own folder first and falls back to the full one. Only when both
    // fail does the texture count as missing.
    if (quality != RenderQuality::High) texture = Assets::Instance().LoadTexture(AssetPath(TEXTURE_LOW_PATH, name));
    if (!texture) texture = Assets::Instance().LoadTexture(AssetPath(TEXTURE_PATH, name));
    if (!texture) MissingSlimeElementException::ThrowIfEnabled("Missing Texture: " + name);
    return texture;
}

}  // namespace quelmora
