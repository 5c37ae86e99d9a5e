#pragma once

#include <functional>

#include "engine/scene/object.h"
#include "platform/support/singleton.h"
#include "shell/screens/app_state.h"

namespace quelmora {

/// The bar of buttons at the bottom of the three screens.
class MainMenu : public Component, public Singleton<MainMenu> {
public:
    void Show(AppState state);
    void Hide() { GetObject().SetActive(false); }

    void SetMenuState();
    void SetHomeGachaBadge(int count);

    std::function<bool()> hasLocalUserSlimes = [] { return false; };

private:
    void OnUpdate() override;

    void UpdateMainBtn(std::string_view button, bool isSelected);
    void PulsateCreateButton();

    bool isMainMenuCreatePulsating = false;
};

}  // namespace quelmora
