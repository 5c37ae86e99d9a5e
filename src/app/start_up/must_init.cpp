#include "app/start_up/must_init.h"

#include "core/util/interface.h"

namespace quelmora {

void MustInit::OnCreate() {
    GameUtils::FindInCanvasInit();
    Log::Info("Scene built in {:.3f} s", timer.Duration());
    InitAll();
}

void MustInit::OnStart() {
    GameUtils::FindInCanvasFinalize();
    Log::Info("Scene created in {:.3f} s", timer.Duration());
    InitAll();
}

void MustInit::InitAll() {
    for (const Handle<Object>& object : toWake) InitRecUp(*object);
}

// Showing the object for an instant, with all its ancestors, creates its components.
void MustInit::InitRecUp(Object& object) {
    if (object.IsShown()) return;
    const bool wasActive = object.IsActive();
    object.SetActive(true);
    if (Object* parent = object.Parent()) InitRecUp(*parent);
    object.SetActive(wasActive);
}

}  // namespace quelmora
