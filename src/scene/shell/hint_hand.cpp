#include "scene/shell/shell_scene.h"

#include <array>

#include "scene/kit/kit.h"
#include "shell/hints/finger_panel.h"

namespace quelmora {

namespace {

constexpr Vec2 HAND_SIZE{144, 180};
constexpr Vec2 TIP{0.39f, 0.92f};  ///< as fractions of the picture
constexpr float LEAN = 22;         ///< degrees
/// Pointing up, it reaches in from the lower right, past the row of controls that lies under its target.
constexpr float UP_LEAN = 40;
constexpr float LIFTED_SCALE = 1.2f;
constexpr float TAP_PULL_BACK = 56;
/// What the glove fills of its picture, as fractions of it: the finger, and the palm with the thumb and the cuff.
constexpr std::array<Rect, 2> GLOVE = {Rect{{0.28f, 0.61f}, {0.51f, 0.97f}}, Rect{{0.07f, 0.08f}, {0.92f, 0.66f}}};

// "Fingertip" travels; the hand hangs from it, and "FingerPointer" marks it while it presses.
void AddHand(Object& parent) {
    Object& tip = Node(parent, "Fingertip", Sized(0, 0));
    Ring(tip, "Ripple", Sized(130, 130), WHITE.WithAlpha(0), 9);
    Object& pointer = Shape(tip, "FingerPointer", Sized(60, 60), WHITE.WithAlpha(0.45f), FULLY_ROUND);
    Ring(pointer, "Rim", Fill(), WHITE, 4);
    Hidden(pointer);

    const Vec2 offset = (0.5f - TIP) * HAND_SIZE;
    Picture(tip, "Hand", Center(offset.x, offset.y, HAND_SIZE.x, HAND_SIZE.y).Pivoted(TIP.x, TIP.y), "hints/hand");
}

void Press(AnimationState& state, float down, float up) {
    state.On("FingerPointer").ShowBetween(down, up);
    state.On("Ripple").Scale({{down, 0.3}, {down + 0.5f, 1, Ease::CubicOut}});
    state.Opacity({{down - 0.01f, 0}, {down, 1}, {down + 0.5f, 0}});
}

// The hand comes down at the path's first key, follows it, lifts away and rests before it begins again.
void Drag(AnimationState& state, Keys<Vec2> path) {
    const float down = path.front().time;
    const float up = path.back().time;
    Press(state, down, up);
    state.On("Fingertip").Move(std::move(path));
    state.On("Hand").Turn({{0, LEAN}}).Scale({{0, LIFTED_SCALE}, {down, 1}, {up, 1}, {up + 0.3f, LIFTED_SCALE}});
    state.Opacity({{0, 0}, {down / 2, 1}, {up + 0.1f, 1}, {up + 0.4f, 0}});
    state.Lasting(up + 0.9f).Loop();
}

Keys<Vec2> StirringPath() {
    constexpr int LAPS = 2;
    constexpr int STEPS_PER_LAP = 24;
    constexpr float START_TIME = 0.4f;
    constexpr float LAP_SECONDS = 1.3f;
    constexpr float RADIUS = 120;
    Keys<Vec2> path;
    for (int step = 0; step <= LAPS * STEPS_PER_LAP; ++step) {
        const float laps = static_cast<float>(step) / STEPS_PER_LAP;
        path.push_back({START_TIME + laps * LAP_SECONDS, Heading(180 - laps * 360) * RADIUS, Ease::Linear});
    }
    return path;
}

// Upright: the hand panel leans the whole rig, and keeps it on the screen as it does.
void Tap(AnimationState& state) {
    const Vec2 back{0, -TAP_PULL_BACK};
    Press(state, 0.35f, 0.55f);
    state.On("Hand").Move({{0, back}, {0.35, {0, 0}, Ease::QuadIn}, {0.55, {0, 0}}, {1.1, back}});
    state.Scale({{0, 1}, {0.3, 1}, {0.42, 0.9}, {0.7, 1}}).Loop();
}

}  // namespace

void BuildHintHand(const Stage& stage) {
    Object& panel = Node(stage.topmost, "FingerPanel");
    Object& target = Hidden(Node(panel, "FingerTarget", Sized(0, 0)));
    Object& rig = Node(target, "FingerAnimator");
    AddHand(rig);

    auto& animator = rig.Add<Animator>();
    Drag(animator.Triggered("SwipeSlime"), {{0.4, {-170, 190}}, {1.3, {150, 20}}, {2.2, {-110, -150}}});
    Drag(animator.Triggered("StirSlime"), StirringPath());
    Tap(animator.Triggered("PointUp"));
    Tap(animator.Triggered("PointDown"));

    // It shrinks as it presses, towards its fingertip, and so sweeps no more than its picture and the pull-back.
    const auto swept = [](const Rect& part) {
        const Rect pressed{(part.min - TIP) * HAND_SIZE, (part.max - TIP) * HAND_SIZE};
        return Union(pressed, Shifted(pressed, {0, -TAP_PULL_BACK}));
    };
    std::vector<Rect> parts;
    for (const Rect& part : GLOVE) parts.push_back(swept(part));
    panel.Add<FingerPanel>().tapPose = {
        .upLean = UP_LEAN, .downLean = 180 - LEAN, .sweep = swept({Vec2(0), Vec2(1)}), .parts = parts};
}

}  // namespace quelmora
