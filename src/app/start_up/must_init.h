#pragma once

#include <vector>

#include "core/usage/stopwatch_timer.h"
#include "engine/scene/object.h"

namespace quelmora {

/// Created before everything else: prepares the look-up of panels, and wakes objects that the scene keeps hidden.
class MustInit : public Component {
public:
    std::vector<Handle<Object>> toWake;

private:
    void OnCreate() override;
    void OnStart() override;

    void InitAll();
    static void InitRecUp(Object& object);

    StopwatchTimer timer = StopwatchTimer::Start();
};

}  // namespace quelmora
