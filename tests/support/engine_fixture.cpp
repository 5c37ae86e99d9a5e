/*
 * Feeds touches, keys and time to an Engine over a scripted device, without drawing, and builds
 * small interface trees for tests. Every gesture ends up in Send, which queues one event and runs
 * one frame, so a tap takes two frames.
 */
#include "support/engine_fixture.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/raycast.h"

namespace quelmora {

EngineFixture::EngineFixture(DeviceOptions options) : device(std::move(options)) { engine.drawsFrames = false; }

void EngineFixture::RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine.RunFrame();
}

void EngineFixture::RunSeconds(double seconds) {
    constexpr double ROUNDING = 1e-6;
    // Frame times add up with rounding errors; without the allowance, a sum a hair below the end
    // would cost one more frame.
    const double end = Device().clock->RealTime() + seconds - ROUNDING;
    while (Device().clock->RealTime() < end && !engine.HasQuit()) engine.RunFrame();
}

Object& EngineFixture::AddCanvas(Vec2 referenceSize) {
    Object& eye = Root().AddChild("UiCamera");
    eye.localPosition.z = -20;
    // Sees nothing but the interface layer, which the canvas below therefore has to be on.
    auto& camera = eye.Add<Camera>(4.4f, LayerMask{Layer::Interface});

    Object& canvas = Root().AddChild("Canvas");
    canvas.layer = Layer::Interface;
    // Lays out at once, so that places on the canvas can be asked for before a frame has run.
    canvas.Add<Canvas>(camera, referenceSize).UpdateLayout();
    return canvas;
}

Object& EngineFixture::AddRect(Object& parent, std::string name, Vec2 size, Vec2 position) {
    Object& object = parent.AddChild(std::move(name));
    auto& rect = object.Add<UiRect>();
    rect.SetSize(size);
    rect.SetAnchoredPosition(position);
    return object;
}

Object& EngineFixture::AddPanel(Object& parent, std::string name, Vec2 size, Vec2 position) {
    Object& object = AddRect(parent, std::move(name), size, position);
    object.Add<Image>().isRaycastTarget = true;
    return object;
}

Vec2 EngineFixture::ScreenPoint(const Object& object) {
    return LocalToScreen(object, object.Get<UiRect>().LocalRect().Center());
}

void EngineFixture::FingerDown(Vec2 point, int id) { Send(TouchEvent{TouchEvent::Phase::Down, id, point}); }

void EngineFixture::FingerMove(Vec2 point, int id) { Send(TouchEvent{TouchEvent::Phase::Move, id, point}); }

void EngineFixture::FingerUp(Vec2 point, int id) { Send(TouchEvent{TouchEvent::Phase::Up, id, point}); }

void EngineFixture::Tap(Vec2 point) {
    FingerDown(point);
    FingerUp(point);
}

void EngineFixture::Drag(Vec2 from, Vec2 to, int frames) {
    FingerDown(from);
    // Starts at 1 so that the last move lands on the target: with 10 frames the steps are 0.1, 0.2
    // and so on to 1.
    for (int i = 1; i <= frames; ++i) FingerMove(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    FingerUp(to);
}

void EngineFixture::PressKey(Key key) {
    Send(KeyEvent{key, true});
    Send(KeyEvent{key, false});
}

void EngineFixture::Send(WindowEvent event) {
    device.Push(std::move(event));
    engine.RunFrame();
}

}  // namespace quelmora
