#include "scene/kit/motions.h"

#include <algorithm>

#include "engine/ui/ui_rect.h"
#include "scene/kit/theme.h"

namespace quelmora {

namespace {

constexpr float POP_SECONDS = 0.32f;
constexpr float POP_PEAK = 0.55f;        // of the time, when it is largest
constexpr float POP_SWING = 0.375f;      // how much larger than at rest a small thing then is
constexpr float POP_REACH = Theme::GAP;  // and how far any edge at most reaches past where it comes to rest
constexpr float SLIDE_SECONDS = 0.3f;

AnimationState& Motion(Object& object, std::string name) { return object.Add<Animator>().State(std::move(name)); }

}  // namespace

// A wide card, or a bubble by the screen's edge, swings less, so that its words stay on the screen.
float PopSwing(const Object& object) {
    const auto& rect = object.Get<UiRect>();
    const Vec2 reach = rect.Size() * glm::max(rect.Pivot(), 1.0f - rect.Pivot());
    return std::min(POP_SWING, POP_REACH / std::max({reach.x, reach.y, 1.0f}));
}

Object& PopIn(Object& object, float delay) {
    Pop(Motion(object, "PopIn"), object, delay);
    return object;
}

AnimationState& Pop(AnimationState& clip, const Object& object, float delay, float from) {
    const float swing = PopSwing(object);
    return clip.Scale({{delay, from},
                       {delay + POP_SECONDS * POP_PEAK, 1 + swing, Ease::CubicOut},
                       {delay + POP_SECONDS, 1, Ease::SineInOut}});
}

Object& FadeIn(Object& object, float seconds) {
    Motion(object, "FadeIn").Fade({{0, 0}, {seconds, 1, Ease::SineOut}});
    return object;
}

Object& SlideIn(Object& object, Vec2 from) {
    Motion(object, "SlideIn").Move({{0, from}, {SLIDE_SECONDS, {0, 0}, Ease::CubicOut}});
    return object;
}

Object& Bob(Object& object, float height, float period) {
    Motion(object, "Bob").Move({{0, {0, 0}}, {period / 2, {0, height}}, {period, {0, 0}}}).Loop();
    return object;
}

Object& Pulse(Object& object, float scale, float period) {
    Motion(object, "Pulse").Scale({{0, 1}, {period / 2, scale}, {period, 1}}).Loop();
    return object;
}

Object& Spin(Object& object, float period) {
    Motion(object, "Spin").Turn({{0, 0}, {period, -360, Ease::Linear}}).Loop();
    return object;
}

}  // namespace quelmora
