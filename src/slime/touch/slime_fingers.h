#pragma once

#include <functional>
#include <optional>
#include <unordered_map>

#include "engine/input/finger.h"
#include "engine/scene/object.h"
#include "platform/support/signal.h"
#include "slime/sheet/slime_sheet.h"
#include "slime/slime_sounds.h"
#include "slime/slime_view.h"
#include "slime/touch/demo_finger.h"

namespace quelmora {

/// What the slime keeps of one finger while it is down.
struct FingerData {
    /// In the sheet's own space. Each frame's movement counts for half, the frames before it for the rest.
    Vec3 averageLocalDelta{0};
};

/// Brings the player's fingers, and the hint hand, from the screen onto the sheet.
class SlimeFingers {
public:
    SlimeFingers(Object& slime, const SlimeView& view, SlimeSheet& sheet, SlimeSounds& sounds)
        : slime(slime), view(view), sheet(sheet), sounds(sounds) {}

    /// Lets this frame's fingers work on the sheet.
    void Update();
    /// In place of `Update`, in a frame in which the slime can't be played with.
    void Skip() { isFingerTouching = false; }

    /// The finger went down on the slime: not on the interface, and not on the bowl.
    bool IsTouchingSlime(const Finger& finger) const;
    /// The slime ignores the fingers that are down now until they are lifted.
    void DisableFingers();

    /// In the sheet's own space.
    Vec3 ScreenToSheet(Vec2 screenPoint) const;
    /// From (0, 0) to (1, 1) across the bounds of the slime's mesh.
    Vec2 ScreenToTexture(Vec2 screenPoint) const;

    /// A real finger is on the slime in this frame.
    bool IsFingerTouching() const { return isFingerTouching; }
    /// A real finger stirs the slime in this frame.
    bool IsFingerActive() const { return isFingerActive; }
    /// A real finger has stirred the slime since the game started.
    bool UserPulled() const { return userPulled; }
    float LastFingerTouchTime() const { return lastFingerTouchTime; }
    /// In the sheet's own space. It drifts to the middle while no finger touches.
    Vec3 LatestFingerPos() const { return latestFingerPos; }
    void SetLatestFinger(const Finger& finger) { latestFingerPos = ScreenToSheet(finger.screenPosition); }

    /// Of the finger with that index, since it last went down on the slime; null for one that never did.
    const FingerData* GetFingerData(int index) const;
    /// A new slime knows no fingers.
    void ForgetFingers() { fingerDataDict.clear(); }

    /// Where on the screen the hint hand presses, while it plays.
    std::function<std::optional<Vec2>()> demoFingerPoint = [] { return std::nullopt; };
    /// In every frame, for each real finger on the slime that isn't over the interface.
    Signal<> touchedOutsideGui;
    /// A real finger has left the slime.
    Signal<> lifted;
    /// For each finger that works on the sheet, the hint hand included.
    std::function<void(const Stroke&)> onStroke = [](const Stroke&) {};

private:
    void Press(const Finger& finger);
    void NoteRealFinger(const Finger& finger, float distance);
    void Average(const Finger& finger, Vec3 delta);

    Object& slime;
    const SlimeView& view;
    SlimeSheet& sheet;
    SlimeSounds& sounds;
    DemoFinger demoFinger;
    bool isFingerTouching = false;
    bool isFingerActive = false;
    bool userPulled = false;
    float lastFingerTouchTime = -9999;
    Vec3 latestFingerPos{0};
    std::unordered_map<int, FingerData> fingerDataDict;
};

}  // namespace quelmora
