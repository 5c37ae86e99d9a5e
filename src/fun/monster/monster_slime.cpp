/*
 * Turns the slime into a creature and runs it until it is closed. Init loads the slime, hangs the
 * face on it and starts a routine that checks the fingers once a frame and picks a sound. isActive
 * is the shared switch: Init sets it, OnFinalize clears it, and the routine stops at its next
 * pass.
 */
#include "fun/monster/monster_slime.h"

#include "core/util/interface.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/scene/game_clock.h"
#include "shell/screens/screens.h"
#include "shell/screens/slime_switcher.h"
#include "slime/slimer.h"

namespace quelmora {

void MonsterSlime::OnCreate() {
    mainPanel = GameUtils::FindInCanvas("MonsterPanel");
    mainPanel->SetActive(false);
}

void MonsterSlime::OnStart() {
    SlimeSwitcher::Instance().RegisterActivityFinalization([this] { return OnFinalize(); });
}

void MonsterSlime::Init() {
    SetTargetFrameRate(Screens::SLIME_FRAME_RATE);
    Slimer::Instance().EnableSlimeGraphics();
    Slimer::Instance().ChangeSlime("__monster");
    CreateChildObjects();
    Screens::Instance().DisableMainUI();
    isActive = true;
    mainPanel->SetActive(true);
    StartRoutine(RunAnimation());
}

void MonsterSlime::CreateChildObjects() {
    using namespace Grid;
    constexpr int EYE_SPREAD = X_MAX / 10;
    SlimeDecorations& decorations = Slimer::Instance().Decorations();
    decorations.ClearChildren();

    // The second eye is upside down, which makes the monster squint.
    std::vector face{CreateChild(monsterEye, Vi(X_MID + EYE_SPREAD, Y_MAX / 3), -0.7f, 0),
                     CreateChild(monsterEye, Vi(X_MID - EYE_SPREAD, Y_MAX / 3), -0.8f, 180),
                     CreateChild(monsterMouth, Vi(X_MID, Y_MAX / 4), -0.52f, 0)};
    // The mouth is last in the list, and its handle is taken before the list is moved away.
    mouth = face.back().GetObject();
    decorations.SetCurChildren(std::move(face));
    Assets::Instance().ReleaseUnused();
}

ChildSlime MonsterSlime::CreateChild(const Template& piece, int vertex, float zdelta, float zRotation) {
    Slimer& slimer = Slimer::Instance();
    ChildSlime child(Instantiate(piece, slimer.Decorations().SlimeChildren()), vertex, 1, zdelta, zRotation);
    child.Follow(slimer.Sheet());
    return child;
}

Routine MonsterSlime::RunAnimation() {
    constexpr float SECONDS_TO_YAWN = 5;
    float lastTouch = GameTime();
    // An empty mouth handle ends the loop too, since PlayAudio uses the mouth without a check.
    while (isActive && mouth) {
        if (ReactToFingers()) lastTouch = GameTime();
        if (GameTime() - lastTouch > SECONDS_TO_YAWN) {
            // A yawn restarts the wait as a touch does, so yawns are more than five seconds apart
            // and not one per frame.
            lastTouch = GameTime();
            PlayAudio(*voice.yawn);
        }
        co_await NextFrame{};
    }
    OnFinalize();
}

bool MonsterSlime::ReactToFingers() {
    constexpr float STRETCH_IN_SCREEN_WIDTHS = 0.2f;
    const float stretch = STRETCH_IN_SCREEN_WIDTHS * static_cast<float>(MainCamera().PixelSize().x);
    bool isTouched = false;
    for (const Finger& finger : Input::Instance().fingers) {
        if (!Slimer::Instance().Fingers().IsTouchingSlime(finger)) continue;
        isTouched = true;
        // The distance counts from where the finger landed: on a screen 1000 pixels wide it must
        // exceed 200. A finger held there asks again in each frame, and PlayAudio ignores it while
        // the groan lasts.
        if (glm::distance(finger.startScreenPosition, finger.screenPosition) > stretch) PlayAudio(*voice.stretch);
        if (finger.isTap) PlayAudio(*voice.ouch);
    }
    return isTouched;
}

void MonsterSlime::PlayAudio(AudioSource& source) {
    constexpr float LOWEST_PITCH = 1.4f;
    constexpr float HIGHEST_PITCH = 1.8f;
    // Only this source is checked, so a yelp can start during a yawn.
    if (source.IsPlaying()) return;
    source.pitch = Random::Range(LOWEST_PITCH, HIGHEST_PITCH);
    source.Play();
    mouth->Get<Animator>().SetTrigger("Open");
}

void MonsterSlime::OnClose() {
    OnFinalize();
    SlimeSwitcher::Instance().ChangeToSavedSlime();
}

bool MonsterSlime::OnFinalize() {
    mainPanel->SetActive(false);
    // Returns true only for the call that ends the activity; later calls get false until the next
    // Init.
    return std::exchange(isActive, false);
}

}  // namespace quelmora
