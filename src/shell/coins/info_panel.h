#pragma once

#include "engine/scene/object.h"
#include "platform/support/signal.h"
#include "platform/support/singleton.h"

namespace quelmora {

/// The bar at the top of the screen that shows coins and energy.
class InfoPanel : public Component, public Singleton<InfoPanel> {
public:
    void InfoPanelShow(bool isActive, bool showEnergy = true, bool showGetCoinsBtn = false, bool showBg = true);
    void ResetInfoPanelAnim();

    /// Plays one of the bar's animations, when the bar is up.
    void Pop(std::string_view trigger);

    /// In canvas units.
    float Height() const;

private:
    void OnCreate() override;

    void ShowEarning(bool isEarning);
    void ShowEnergy(int added);

    Subscription popped, earning, energyChanged;
};

}  // namespace quelmora
