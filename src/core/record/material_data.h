#pragma once

#include <optional>
#include <string>

#include "core/record/asset_paths.h"
#include "core/record/data_version.h"
#include "engine/math/color.h"
#include "engine/render/material.h"
#include "platform/support/bytes.h"

namespace quelmora {

constexpr int MAX_USER_TEXTURE_SIDE = 2048;

/// A packaged material's name and what was changed on it.
struct MaterialData {
    /// A null material gives a record without a name.
    static MaterialData Capture(const Material* material);

    /// A changed copy of the packaged material; null without a name, or when the app doesn't have it.
    MaterialPtr GetMaterial(RenderQuality quality = RENDER_QUALITY) const;
    void Apply(Material& material, RenderQuality quality = RENDER_QUALITY) const;

    /// Null for the empty name, or when the app doesn't have it.
    static TexturePtr LoadTexture(const std::string& name, RenderQuality quality = RENDER_QUALITY);

    bool operator==(const MaterialData&) const = default;

    std::string name;
    Color color = CLEAR;
    std::string mainTx;
    std::string normalTx;
    std::string detailAlbedoTx;
    std::string metallicTx;
    float smoothness = 0;
    float smoothnessMetallic = 0;
    float metallic = 0;
    float normalScale = 0;
    Vec3 txOffset{0};
    Vec3 txScale{0};
    bool isEmission = false;
    Color emissionColor = CLEAR;
    std::optional<Bytes> userTexturePng;  ///< when `mainTx` is `USER_TEXTURE`
    DataVersion version = CURRENT_DATA_VERSION;
};

}  // namespace quelmora
