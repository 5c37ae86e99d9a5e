/*
 * Keeps a material's colours, floats and textures in one map per kind, so the same name can hold a
 * value in each. Reads never insert an entry; a write creates or replaces one.
 */
#include "engine/render/material.h"

namespace quelmora {

namespace {

// The maps compare with `std::less<>`, so the search needs no temporary string. The result is a
// copy, which keeps a fallback passed as a temporary valid.
template <class Properties>
auto ValueOr(const Properties& properties, std::string_view name, typename Properties::mapped_type fallback) {
    const auto found = properties.find(name);
    return found == properties.end() ? fallback : found->second;
}

}  // namespace

Color Material::GetColor(std::string_view property) const { return ValueOr(colors, property, CLEAR); }
float Material::GetFloat(std::string_view property) const { return ValueOr(floats, property, 0); }
TexturePtr Material::GetTexture(std::string_view property) const { return ValueOr(textures, property, nullptr); }
bool Material::HasKeyword(std::string_view keyword) const { return keywords.contains(keyword); }

void Material::SetColor(std::string_view property, Color color) { colors[std::string(property)] = color; }
void Material::SetFloat(std::string_view property, float value) { floats[std::string(property)] = value; }

void Material::SetTexture(std::string_view property, TexturePtr texture) {
    textures[std::string(property)] = std::move(texture);
}

void Material::SetKeyword(std::string_view keyword, bool isOn) {
    if (isOn) {
        keywords.emplace(keyword);
    } else {
        // Unlike `find`, this `erase` is given a real string as its key.
        keywords.erase(std::string(keyword));
    }
}

void Material::ClearKeywords() { keywords.clear(); }

}  // namespace quelmora
