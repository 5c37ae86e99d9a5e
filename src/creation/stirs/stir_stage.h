#pragma once

#include <functional>
#include <string_view>

#include "engine/particles/particle_effect.h"
#include "widgets/stir_bar/slider_easer.h"

namespace quelmora {

// The length of a stir, before its flow scales it.
constexpr float STIR_SECONDS = 10;
constexpr float DECO_STIR_FRAMES = 300;

/// What a stir needs of the flow that it runs in. Nothing stops a stir from outside: it asks in every frame whether
/// the flow is still active, and winds down when it is not.
class StirStage {
public:
    /// `mainPanel` holds the flow's "StirSlimePanel".
    StirStage(Object& mainPanel, std::function<bool()> isActive);

    bool IsActive() const { return isActive(); }
    SliderEaser& Bar() const { return *bar; }

    /// Shows the title of that name, and no other.
    void InitStirPanel(bool isShown, std::string_view titleObjName = {}) const;

    // Each of these is cut short when the flow ends; a pause also by the developer's skip.
    Routine WaitFrames(int count) const;
    Routine Pause(float seconds) const;

    /// Fills the bar, and leaves it up for a moment.
    Routine FinishBar() const;

private:
    Handle<Object> panel;
    Handle<SliderEaser> bar;
    std::function<bool()> isActive;
};

namespace Stirring {

/// A finger is moving the slime.
bool IsStirring();

/// This frame's time if a finger is stirring, else 0.
float StirredSeconds();

/// What the developer's skip adds to a stir's clock in this frame.
float SkippedSeconds();

/// Asks for the hand that shows how to stir.
void RequestHint();

/// For a flow's finger-lift handler, in its stirring states.
void RequestHintAfterLift();

/// Keeps the effect at the stirring finger, and stops it while there is none.
void UpdateParticles(ParticleEffect* particles);

}  // namespace Stirring

}  // namespace quelmora
