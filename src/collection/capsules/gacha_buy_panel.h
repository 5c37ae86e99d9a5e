#pragma once

#include "engine/scene/object.h"
#include "platform/support/singleton.h"

namespace quelmora {

/// The offer of one capsule for coins.
class GachaBuyPanel : public Component, public Singleton<GachaBuyPanel> {
public:
    explicit GachaBuyPanel(Object& noMoneyForGacha) : noMoneyForGacha(noMoneyForGacha) {}

    void Show();
    void Hide() { GetObject().SetActive(false); }
    void Buy();
    /// The developer's reset control, which keeps the coins as they are.
    void OnDebugReset() {}

private:
    void OnCreate() override;
    void OnUpdate() override;

    void Buy(int price);
    Routine HandOverToOpenPanel();

    Handle<Object> noMoneyForGacha;
    bool waitingForOpenPanel = false;
};

}  // namespace quelmora
