#include "scene/kit/motions.h"

namespace quelmora {

namespace {

constexpr float POP_SECONDS = 0.32f;
constexpr float SLIDE_SECONDS = 0.3f;

AnimationState& Motion(Object& object, std::string name) { return object.Add<Animator>().State(std::move(name)); }

}  // namespace

Object& PopIn(Object& object, float delay) {
    Motion(object, "PopIn").Scale({{delay, 0}, {delay + POP_SECONDS, 1, Ease::BackOut}});
    return object;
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
