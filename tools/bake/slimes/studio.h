#pragma once

#include "bake/job.h"
#include "engine/engine.h"
#include "engine/render/pixels.h"
#include "play/device/scripted_device.h"

namespace quelmora {

/// The game's engine, run off screen on the assets that are baked so far.
class Studio {
public:
    explicit Studio(const Path& assets);

    /// Puts this scene in the place of the last one.
    void Stage(Scene::Builder build);
    void RunFrames(int count);

    /// A smooth square picture of the world within `reach` of the origin. Where nothing is drawn it is transparent.
    Pixels Photograph(int side, float reach);

private:
    ScriptedDevice device;
    Engine engine;
};

}  // namespace quelmora
