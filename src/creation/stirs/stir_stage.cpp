/*
 * Gives the stirs their shared panel, their waits and their view of the fingers. The waits poll
 * `IsActive()` once a frame, so a flow that ends lets them run out by themselves. The `Stirring`
 * functions keep no state of their own, and read the slime's fingers and the developer's key
 * afresh at each call.
 */
#include "creation/stirs/stir_stage.h"

#include "core/util/developer_keys.h"
#include "engine/scene/game_clock.h"
#include "shell/hints/finger_panel.h"
#include "slime/slimer.h"

namespace quelmora {

StirStage::StirStage(Object& mainPanel, std::function<bool()> isActive)
    : panel(mainPanel.DeepChild("StirSlimePanel")),
      bar(panel->DeepChild<SliderEaser>("StirSlider")),
      isActive(std::move(isActive)) {}

void StirStage::InitStirPanel(bool isShown, std::string_view titleObjName) const {
    panel->SetActive(isShown);
    // If no title has that name, all of them are hidden.
    for (Object* title : panel->DeepChild("Titles").Children()) title->SetActive(title->name == titleObjName);
}

Routine StirStage::WaitFrames(int count) const {
    for (int frame = 0; frame < count && IsActive(); ++frame) co_await NextFrame{};
}

Routine StirStage::Pause(float seconds) const {
    // Measured in game time and checked once a frame, so the pause can overrun by part of a frame.
    const float end = GameTime() + seconds;
    while (GameTime() < end && IsActive() && !GameUtils::IsEditorLeftShift()) co_await NextFrame{};
}

Routine StirStage::FinishBar() const {
    constexpr float SLIDER_DELAY = 0.8f;
    if (!IsActive()) co_return;
    bar->Finish();
    co_await Pause(SLIDER_DELAY);
}

bool Stirring::IsStirring() { return Slimer::Instance().Fingers().IsFingerActive(); }

float Stirring::StirredSeconds() { return IsStirring() ? DeltaTime() : 0; }

float Stirring::SkippedSeconds() { return GameUtils::IsEditorLeftShift() ? 5 : 0; }

void Stirring::RequestHint() { FingerPanel::Instance().StirSample(3); }

void Stirring::RequestHintAfterLift() { FingerPanel::Instance().StirSample(4); }

void Stirring::UpdateParticles(ParticleEffect* particles) {
    constexpr float FOLLOW_PER_FRAME = 0.3f;
    if (!particles) return;
    if (!IsStirring()) return particles->Stop();

    Object& emitter = particles->GetObject();
    const Vec3 from = emitter.WorldPosition();
    const Vec3 finger{Vec2(Slimer::Instance().Fingers().LatestFingerPos()), from.z};
    // An effect that starts anew jumps to the finger, so it doesn't trail in from where it last
    // stopped. A running one covers 30% of the gap per call: towards 10 it goes from 0 to 3, then
    // to 5.1. The emitter keeps its own depth.
    emitter.SetWorldPosition(particles->IsEmitting() ? Lerp(from, finger, FOLLOW_PER_FRAME) : finger);
    if (!particles->IsEmitting()) particles->Play();
}

}  // namespace quelmora
