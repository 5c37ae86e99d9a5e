#include "app/start_up/shader_warm_up.h"

#include <array>
#include <string>

#include "engine/assets/assets.h"
#include "engine/render/renderer.h"

namespace quelmora {

namespace {

/// One for each way in which a shader is used, in the order in which a player meets them.
/// The last few are here for their large pictures, which would all be uploaded in the frame of a quest's snapshot.
constexpr std::array MATERIALS{"Clear",     "Clay",         "Piece", "CircleBowlTable", "CircleBowlRim", "GlueClear",
                               "GlueWhite", "OverlayWater", "Spot",  "QuestBowlTable",  "QuestBowlWall", "BowlGlaze"};

}  // namespace

Routine ShaderWarmUp::WarmUpAll() {
    co_await NextFrame{};  // the splash is shown first
    for (const char* name : MATERIALS) {
        Renderer::Instance().materialToWarmUp = Assets::Instance().LoadMaterial(std::string("Materials/") + name);
        co_await NextFrame{};
    }
    Renderer::Instance().materialToWarmUp = nullptr;
}

}  // namespace quelmora
