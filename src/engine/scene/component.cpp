#include "engine/scene/component.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace quelmora {

void Component::SetEnabled(bool isOn) {
    isEnabled = isOn;
    if (object) Refresh();
}

void Component::StartRoutine(Routine routine) { Scene::Instance().routines.Start(*this, std::move(routine)); }

void Component::Create() {
    isHeldBack = false;
    if (std::exchange(isCreated, true)) return;
    Guarded([this] { OnCreate(); });
}

// Calls whichever hooks bring the component in line with its own flag and its object's.
void Component::Refresh() {
    if (isHeldBack) return;
    if (object->IsShown() && !isDestroyed) Create();

    const bool shouldRun = isEnabled && !isDestroyed && object->IsShown();
    if (shouldRun == isRunning) return;
    isRunning = shouldRun;
    Guarded([this] { isRunning ? OnEnable() : OnDisable(); });
}

}  // namespace quelmora
