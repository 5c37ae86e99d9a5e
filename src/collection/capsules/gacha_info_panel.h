#pragma once

#include <optional>

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/clock.h"
#include "platform/support/singleton.h"

namespace quelmora {

/// The selection's capsule widget: how many capsules wait, or how long it is until the next free one.
class GachaInfoPanel : public Component, public Singleton<GachaInfoPanel> {
public:
    void Show();
    void Hide() { GetObject().SetActive(false); }

    void SetGachaCount(int count);
    void ShowCountdown(Ticks span);
    void HideCountdown() { gachaCountdown->GetObject().SetActive(false); }

    /// Points a new player at the first capsule, and then at the first purchase.
    void PointGacha();

    /// The picture of a capsule, which the album's cards also show with their capsule-lock notice.
    TexturePtr GetEnvelopeIcon() const { return GetObject().DeepChild<Image>("EnvelopeIcon").texture; }

private:
    void OnAttach() override;

    void ShowGetNow();

    Handle<Text> gachaCountdown;
    Handle<Object> gachaAvailablePanel;
    Handle<Object> gachaUnavailablePanel;

    // What is drawn now.
    std::optional<int> gachaCount;
    std::optional<std::chrono::seconds> lastCountdown;
};

}  // namespace quelmora
