#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/ui/ui_rect.h"
#include "play/device/scripted_device.h"

namespace quelmora {

/// An engine with an empty scene on the scripted device. Frames are not drawn unless `engine.drawsFrames` is set.
class EngineFixture : public testing::Test {
protected:
    explicit EngineFixture(DeviceOptions options = {});

    Object& Root() { return Scene::Instance().Root(); }

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);

    /// Adds "UiCamera" and "Canvas", and returns the latter. Without a reference size, a canvas unit is a pixel.
    Object& AddCanvas(Vec2 referenceSize = Vec2(Device().window->Size()));

    /// A child of that size, at that offset from its parent's centre.
    static Object& AddRect(Object& parent, std::string name, Vec2 size, Vec2 position = {});

    /// The same, with an image that stops fingers.
    static Object& AddPanel(Object& parent, std::string name, Vec2 size, Vec2 position = {});

    /// Of the middle of an interface object.
    static Vec2 ScreenPoint(const Object& object);

    // Points are pixels from the bottom left corner. Each of these runs the frames that it needs.

    void FingerDown(Vec2 point, int id = 0);
    void FingerMove(Vec2 point, int id = 0);
    void FingerUp(Vec2 point, int id = 0);
    void Tap(Vec2 point);
    void Tap(const Object& object) { Tap(ScreenPoint(object)); }

    /// Lifts the finger while it still moves.
    void Drag(Vec2 from, Vec2 to, int frames = 10);
    void PressKey(Key key);

    /// Delivers the event and runs its frame.
    void Send(WindowEvent event);

    ScriptedDevice device;
    Engine engine;
};

}  // namespace quelmora
