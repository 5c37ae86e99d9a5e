#include "scene/shell/shell_scene.h"

#include "engine/animation/animator.h"
#include "scene/kit/kit.h"
#include "shell/coins/info_panel.h"

namespace quelmora {

void BuildInfoBar(const Stage& stage) {
    Object& bar = Node(stage.infoBar, "InfoPanel", TopBar(0, Stage::INFO_BAR_HEIGHT));
    for (const char* name : {"InfoPanelBG", "CoinsPanel", "Energy", "GetCoinsBtn", "EnergyTimerPanel"}) Node(bar, name);
    for (const char* name : {"EnergyText", "EnergyTimer"}) Label(bar.DeepChild("Energy"), name, Fill(), "");
    bar.Add<Animator>().State("Idle");
    bar.Add<InfoPanel>();
}

}  // namespace quelmora
