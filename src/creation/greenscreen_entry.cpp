/*
 * Turns a picture into the texture of a slime under creation. The first request opens a panel that
 * explains the feature, and going on from there, or asking again later, leads to the step where
 * the picture is chosen. A picture is blended with the slime's present texture and the creator
 * moves on to the decorations, while a missing one ends the creation.
 */
#include "creation/greenscreen_entry.h"

#include "core/util/textures.h"
#include "creation/slime_creator.h"
#include "platform/device_info.h"
#include "platform/platform.h"
#include "platform/settings_store.h"
#include "slime/slimer.h"

namespace quelmora {

namespace {

constexpr std::string_view WAS_EXPLAINED_KEY = "GreenScreen";

}  // namespace

void GreenscreenEntry::OnCreateGreenscreen() {
    if (Settings().GetInt(WAS_EXPLAINED_KEY) != 0) return OnGreenscreenLoad();
    OnboardPanel().SetActive(true);
}

void GreenscreenEntry::OnGreenscreenLoad() {
    // Set only when the player goes on, so that someone who cancels gets the explanation again
    // next time.
    Settings().SetInt(WAS_EXPLAINED_KEY, 1);
    creator.SetState(CreateState::GreenSelect);
    OnboardPanel().SetActive(false);
    if (!Device().info->Facts().isMobile) SetGreenscreen(nullptr);
}

void GreenscreenEntry::OnGreenscreenCancel() {
    OnboardPanel().SetActive(false);
    creator.OnCreateStart();
}

void GreenscreenEntry::SetGreenscreen(const Texture* picture) {
    if (!picture) return creator.OnCreateCancelConfirm();

    const SlimeLook& look = Slimer::Instance().Look();
    const Pixels& own = look.MainTexture()->GetPixels();
    const glm::ivec2 size = look.MainTexture()->Size();
    // Brought to the slime's own size first, so that both sets of pixels can be read with the same
    // x and y below.
    Pixels blend = TextureScaler::CropAndScale(*picture, size.x, size.y)->GetPixels();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x)
            blend.At(x, y) = ToColor32(Lerp(ToColor(blend.At(x, y)), ToColor(own.At(x, y)), 0.5f));
    }
    look.MainMaterial()->SetTexture(std::make_shared<Texture>(std::move(blend), "__user", Texture::Wrap::Clamp));
    creator.SetState(CreateState::ChildrenSelect);
}

}  // namespace quelmora
