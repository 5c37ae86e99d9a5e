/*
 * Runs a timed sequence of states, from the white flash to the picture's flight into the button.
 * OnUpdate advances the timer and SetState resets it, so after the delay the run takes about 0.3 +
 * 0.6 + 0.2 + 0.7 = 1.8 seconds. Whether the panel, picture and button are active follows from the
 * state alone.
 */
#include "quests/tips/quest_tip_snapshot.h"

#include "engine/math/easing.h"
#include "engine/scene/game_clock.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "shell/sound/audio_manager.h"

namespace quelmora {

namespace {

constexpr float FLASH_IN_DURATION = 0.3f;
constexpr float FLASH_OUT_DURATION = 0.6f;
constexpr float STILL_DURATION = 0.2f;
constexpr float ZOOM_DURATION = 0.7f;

}  // namespace

void QuestTipSnapshot::OnAttach() {
    snapshot = GetObject().DeepChild("TipSnapshotSlime");
    // Read once here, because Fly moves the picture and a later reading could give the place where
    // it last ended.
    fromPos = snapshot->Get<UiRect>().AnchoredPosition();
}

void QuestTipSnapshot::SetState(State newState) {
    state = newState;
    timer = 0;
    GetObject().SetActive(state != State::Off);
    snapshot->SetActive(state != State::FlashIn);
    button->SetActive(state == State::Off);  // the picture is on its way there
}

void QuestTipSnapshot::Show(float delay) {
    GetObject().Get<CanvasGroup>().alpha = 0;
    SetWhite("WhiteFront", 1);
    Fly(0);
    SetState(State::FlashIn);
    // Set after SetState, which zeroes the timer. With a delay of 0.5 the timer starts at -0.5,
    // and the clamped alpha stays 0 until it passes zero.
    timer = -delay;
}

void QuestTipSnapshot::OnUpdate() {
    timer += DeltaTime();
    switch (state) {
        case State::Off:
        case State::Delay: return;
        case State::FlashIn:
            GetObject().Get<CanvasGroup>().alpha = Clamp01(timer / FLASH_IN_DURATION);
            if (timer < FLASH_IN_DURATION) return;
            PlaySound("Snapshot");
            // The picture is switched on before flashed goes out, while the white still covers it.
            SetState(State::FlashOut);
            return flashed.Emit();
        case State::FlashOut:
            SetWhite("WhiteFront", 1 - Clamp01(timer / FLASH_OUT_DURATION));
            if (timer >= FLASH_OUT_DURATION) SetState(State::Still);
            return;
        case State::Still:
            if (timer >= STILL_DURATION) SetState(State::ZoomFade);
            return;
        case State::ZoomFade:
            Fly(timer / ZOOM_DURATION);
            if (timer >= ZOOM_DURATION) Hide();
            return;
    }
}

void QuestTipSnapshot::Fly(float progress) const {
    auto& picture = snapshot->Get<UiRect>();
    const auto& target = button->Get<UiRect>();
    const Vec2 toPos = Vec2(GetObject().WorldToLocal(target.WorldCenter())) - picture.AnchorPoint();
    picture.SetAnchoredPosition(Lerp(fromPos, toPos, Ease::SineOut(progress)));
    // The picture ends at the button's height: 300 tall against 90 gives a scale of 0.3.
    snapshot->localScale = Vec3(Lerp(1.0f, target.Size().y / picture.Size().y, Ease::SineInOut(progress)));
    SetWhite("WhiteBack", 1 - Ease::CubicIn(progress));
}

void QuestTipSnapshot::SetWhite(std::string_view name, float alpha) const {
    GetObject().DeepChild<Image>(name).color.a = alpha;
}

}  // namespace quelmora
