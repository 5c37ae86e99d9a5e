/*
 * Switches the simulated safe area on or off by the window's size and refits the panels.
 */
#include "shell/fitters/notch_simulation.h"

#include "core/util/interface.h"
#include "platform/platform.h"
#include "shell/fitters/edge_fitter.h"

namespace quelmora {

namespace {

constexpr glm::ivec2 NOTCHED_SCREEN{1125, 2436};
constexpr SafeArea NOTCHED_SAFE_AREA{102, 2304};

}  // namespace

SafeArea NotchSimulation::CurrentSafeArea() {
    return Exists() && Instance().isSimulating ? NOTCHED_SAFE_AREA : Device().window->GetSafeArea();
}

void NotchSimulation::SetIPhoneXDebug() {
    const glm::ivec2 size = Device().window->Size();
    // Compares and remembers in one step, so the work below runs only when the size changes.
    if (size == std::exchange(resolution, size)) return;

    isSimulating = resolution == NOTCHED_SCREEN;
    Log::Warning("{} iPhoneX Simulation Mode", isSimulating ? "Enabling" : "Disabling");
    GameUtils::FindInCanvas("DebugiPhoneXBorder").SetActive(isSimulating);
    // Must follow the new isSimulating, which the fitters consult through CurrentSafeArea.
    EdgeFitter::ResizePanels();
}

}  // namespace quelmora
