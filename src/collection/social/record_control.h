#pragma once

#include <optional>

#include "engine/scene/object.h"
#include "platform/support/singleton.h"

namespace quelmora {

/// The camera button of the play screen: after a short count it shows the slime's picture, ready to be shared.
class RecordControl : public Component, public Singleton<RecordControl> {
public:
    void OnRecord();
    void OnResetRecording();
    /// Lights that share of the bar's dots.
    void SetProgressBar(float t);

private:
    void OnCreate() override;
    void OnUpdate() override;

    Handle<Object> recButton;
    Handle<Object> progressBar;
    Handle<Object> explanation;
    std::optional<float> startTime;  ///< while it counts
};

}  // namespace quelmora
