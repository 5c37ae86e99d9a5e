/*
 * Runs the live slime frame by frame and owns the parts that make it up. A playable frame goes
 * through Step: shake and fingers first, then the sheet's own step, then the pieces, the look and
 * the move sound. Init starts a new sheet and has to run once before Step does, which `hasSheet`
 * guards.
 */
#include "slime/slimer.h"

#include "core/util/interface.h"
#include "core/util/numbers.h"
#include "engine/input/input.h"
#include "engine/scene/game_clock.h"
#include "platform/device_info.h"
#include "platform/platform.h"
#include "slime/game_chance.h"

namespace quelmora {

// The detector starts from the present acceleration, so that gravity itself doesn't read as a
// shake in the first frames.
Slimer::Slimer(Object& slime, PresetLook presets)
    : Singleton(SecondInstance::TakesOver, "Muliple Slimer instances detected"),
      look(slime, std::move(presets)),
      sounds(slime),
      fingers(slime, view, sheet, sounds),
      decorations(slime, view, sheet, fingers),
      shakeDetector(Device().info->Acceleration()) {
    fingers.onStroke = [this](const Stroke& stroke) { look.Mark(stroke, sheet.parameters); };
}

void Slimer::Init() {
    hasSheet = true;
    sounds.KeepBaseLevels();
    sheet.Reset();
    if (sheet.parameters.applyInitialForces) sheet.ApplyInitialForces(GameChance());
    GetObject().localRotation = NO_ROTATION;
    look.Init(sheet);
    decorations.CreateAllChildObjects();
    rebuilt.Emit();
}

void Slimer::OnUpdate() {
    if (!isPlayable()) {
        sounds.SilenceMoveSound();
        fingers.Skip();
        stepSkipped.Emit();
    } else if (hasSheet) {
        Step();
    }
}

void Slimer::Step() {
    constexpr float FRAME_DURATION_LAG = 0.05f;
    constexpr float SHAKE_LAG = 0.8f;
    // The present frame weighs 95% and the old average 5%: 0.02 s after an average of 0.04 s gives
    // 0.021 s.
    avgFrameDuration = Lerp(DeltaTime(), avgFrameDuration, FRAME_DURATION_LAG);

    sounds.BeginFrame();
    HandleDeviceShake();
    sheet.BeginFrame();
    fingers.Update();
    CreateBubbleEffect();
    const float summedSpeed = sheet.Step();
    // After a shake has set the speed to 1, it glides back to the parameter's value. This follows
    // the sheet's step, so the frame of the shake itself still steps with 1.
    sheet.currentPhysicsSpeed =
        Lerp(sheet.parameters.physicsSpeed, sheet.currentPhysicsSpeed, GameUtils::LerpTimeFactor(SHAKE_LAG));

    decorations.UpdateChildSlimes();
    look.Update(sheet);
    sounds.EndFrame(fingers.LatestFingerPos());
    stepped.Emit(summedSpeed);
}

void Slimer::HandleDeviceShake() {
    if (shakeDetector.IsShaken(Device().info->Acceleration()) || Input::Instance().IsKeyHeld(Key::LeftShift)) {
        sounds.OnShake();
        sheet.currentPhysicsSpeed = 1;
    }
}

void Slimer::CreateBubbleEffect() {
    const auto isInSight = [this](Vec3 place) {
        const Vec3 inWorld = GetObject().LocalToWorld(place);
        return GameUtils::IsWorldVectorInScreen(inWorld) && !GameUtils::IsWorldVectorOverGUI(inWorld);
    };
    if (const auto place = sheet.CreateBubbleEffect(GameChance(), isInSight)) sounds.OnBubble(*place);
}

void Slimer::ShowGraphics(bool isOn) {
    look.GetRenderer().SetEnabled(isOn);
    decorations.SlimeChildren().SetActive(isOn);
}

// Rounds to coarse steps: 26 gives 30, 25 gives 20, 20 gives 15 and 9 gives 5. Before the first
// step the average is 0, and the infinite rate gives 30.
int Slimer::GetRoundedFPS() const {
    const float fps = 1 / avgFrameDuration;
    if (fps > 25) return 30;
    if (fps > 20) return 20;
    return fps < 10 ? 5 : 15;
}

}  // namespace quelmora
