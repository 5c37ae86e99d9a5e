#pragma once

#include <string>

#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "platform/support/singleton.h"

namespace quelmora {

/// The photo activity: a picture from the device's gallery is blended into a slime, to be squeezed.
class Greenscreen : public Component, public Singleton<Greenscreen> {
public:
    enum class State { Inactive = 0, Init = 1, PermissionDenied = 2, Loading = 3, Loaded = 4 };

    void Init();
    void OnSelectClick();

    /// Without a picture it returns to the instructions.
    void SetGreenscreen(const TexturePtr& picture);
    void OnClose();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void SetState(State newState);
    void ShowInstructions(bool areShown);
    void PickImage(int maxSize);
    void OnPicked(const std::string& path, int maxSize);
    bool OnFinalize();

    Handle<Object> mainPanel;
    Handle<Object> workingCloseBtn;
    Handle<CanvasGroup> greenScreenUI;
    State state = State::Inactive;
    float stateStartTime = 0;
    float startTime = 0;  ///< of the picture on the slime
};

}  // namespace quelmora
