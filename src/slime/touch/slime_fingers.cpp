/*
 * Turns screen touches into strokes on the sheet. Update clears the frame's flags, then sends the
 * input's fingers and last the hint hand through Press, which works on the sheet, calls `onStroke`
 * and plays the sounds for what came of it. The touch flags and signals come from real fingers
 * alone.
 */
#include "slime/touch/slime_fingers.h"

#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_clock.h"

namespace quelmora {

void SlimeFingers::Update() {
    constexpr float DRIFT = 0.1f;
    isFingerTouching = isFingerActive = false;
    // Holds for a frame without presses: a tenth of the way from the move sound to the slime. Each
    // press overwrites it, so the last one counts.
    latestFingerPos = Lerp(sounds.MoveSoundPosition(), slime.WorldPosition(), DRIFT);

    const std::optional<Finger> hand = demoFinger.Follow(demoFingerPoint(), GameClock::Instance().UnscaledDelta());
    for (const Finger& finger : Input::Instance().fingers) Press(finger);
    if (hand) Press(*hand);
}

bool SlimeFingers::IsTouchingSlime(const Finger& finger) const {
    // The start decides, not the present place: a finger that slides from the slime onto the bowl
    // goes on working.
    return !finger.startedOverGui && view.IsOpenAt(finger.startScreenPosition);
}

void SlimeFingers::DisableFingers() {
    // The flag stays on the finger in the shared input, so IsTouchingSlime turns it down in later
    // frames too. The hint hand isn't among these fingers.
    for (Finger& finger : Input::Instance().fingers) finger.startedOverGui = true;
    isFingerTouching = isFingerActive = false;
}

Vec3 SlimeFingers::ScreenToSheet(Vec2 screenPoint) const {
    const Camera& camera = view.GetCamera();
    const float distance = glm::distance(slime.WorldPosition(), camera.GetObject().WorldPosition());
    return slime.WorldToLocal(camera.ScreenToWorld(screenPoint, distance));
}

Vec2 SlimeFingers::ScreenToTexture(Vec2 screenPoint) const {
    const Bounds bounds = slime.Get<MeshRenderer>().mesh->CalculateBounds();
    // With bounds from -2 to 2, a place at 1 gives (1 + 2) / 4 = 0.75. Places beyond the bounds
    // fall outside 0 to 1.
    return Vec2(ScreenToSheet(screenPoint) - bounds.min) / Vec2(bounds.max - bounds.min);
}

const FingerData* SlimeFingers::GetFingerData(int index) const {
    const auto found = fingerDataDict.find(index);
    return found == fingerDataDict.end() ? nullptr : &found->second;
}

void SlimeFingers::Press(const Finger& finger) {
    if (!IsTouchingSlime(finger)) return;
    SetLatestFinger(finger);
    const Vec3 last = ScreenToSheet(finger.lastScreenPosition);
    const Stroke stroke{last, latestFingerPos, finger.IsUp()};
    const float distance = glm::distance(stroke.last, stroke.now);
    Average(finger, latestFingerPos - last);

    if (finger.IsDown()) sounds.OnFingerDown();
    if (finger.index != DemoFinger::INDEX) NoteRealFinger(finger, distance);
    sounds.OnFingerMove(distance);

    const StrokeOutcome outcome = sheet.Touch(stroke);
    onStroke(stroke);
    if (outcome.hasLetGo) sounds.OnLetGo();
    if (outcome.poppedAt) sounds.OnBubblePop(*outcome.poppedAt);
}

void SlimeFingers::Average(const Finger& finger, Vec3 delta) {
    constexpr float NEWEST_SHARE = 0.5f;
    FingerData& data = fingerDataDict[finger.index];
    // An index can come back for a later touch, which mustn't inherit the old movement. From 0,
    // movements of 4, 4 and 0 give averages of 2, 3 and 1.5.
    if (finger.IsDown()) data.averageLocalDelta = Vec3(0);
    data.averageLocalDelta = Lerp(data.averageLocalDelta, delta, NEWEST_SHARE);
}

void SlimeFingers::NoteRealFinger(const Finger& finger, float distance) {
    constexpr float LEAST_STIR = 0.05f;
    if (!finger.isOverGui) touchedOutsideGui.Emit();
    isFingerTouching = true;
    lastFingerTouchTime = GameTime();
    // Measured in the sheet's space; a finger held still counts as touching but not as stirring.
    if (distance > LEAST_STIR) userPulled = isFingerActive = true;
    if (finger.IsUp()) lifted.Emit();
}

}  // namespace quelmora
