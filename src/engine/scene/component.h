#pragma once

#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

namespace quelmora {

class Object;

/// A behaviour or a look of a scene object. The scene calls the `On` hooks, each time for all components in the
/// order in which they were added; an exception that leaves a hook is logged and the frame goes on.
class Component : public Trackable {
public:
    virtual ~Component() = default;

    /// Not available in the constructor.
    Object& GetObject() const { return *object; }

    void SetEnabled(bool isOn);
    bool IsEnabled() const { return isEnabled; }

    /// Enabled, on an object that is shown.
    bool IsRunning() const { return isRunning; }

    /// Runs the routine's first step now and the others as they fall due, also while the object is hidden.
    /// The routine ends with this component.
    void StartRoutine(Routine routine);

protected:
    /// At once, when the component is put on its object.
    virtual void OnAttach() {}

    /// Once, when the object is first shown. While a scene or a template is being built, this waits until it is whole.
    virtual void OnCreate() {}
    virtual void OnEnable() {}

    /// Once, before the first update, after everything built with it has been created.
    virtual void OnStart() {}
    virtual void OnUpdate() {}

    /// After every update and every routine of the frame.
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnParentChanged() {}
    virtual void OnPause(bool /*isPaused*/) {}
    virtual void OnQuit() {}

private:
    friend class Object;
    friend class Scene;

    void Create();
    void Refresh();

    Object* object = nullptr;
    bool isEnabled = true;
    bool isHeldBack = false;
    bool isCreated = false;
    bool isRunning = false;
    bool isStarted = false;
    bool isDestroyed = false;
};

}  // namespace quelmora
