/*
 * Grows a large copy of a tapped album card out of the list, over a darkening background, then
 * fades in its buttons, and takes it back on request. The states run from OFF through ZOOM_IN,
 * BUTTONS_APPEAR, IDLE and ZOOM_OUT to OFF again. SetState does what is needed once on entering a
 * state and restarts the shared timer, from which OnUpdate works out the animation. OnAttach comes
 * before all this, as it records the scale and the alpha that the animations aim for.
 */
#include "collection/album/album_card_zoom.h"

#include "engine/math/easing.h"
#include "engine/scene/game_clock.h"
#include "engine/scene/object.h"
#include "shell/hints/finger_panel.h"
#include "shell/sound/audio_manager.h"

namespace quelmora {

namespace {

constexpr float ZOOM_IN_DURATION = 0.4f;
constexpr float BUTTONS_APPEAR_DURATION = 0.2f;
constexpr float ZOOM_OUT_DURATION = 0.4f;
constexpr float OVERSHOOT = 0.3f;
constexpr float HINT_DELAY = 3;

}  // namespace

void AlbumCardZoom::OnAttach() {
    card = GetObject().DeepChild<AlbumCard>("Card");
    card->DisableZoom();
    fadedBg = GetObject().Get<Image>();
    moreButtons = GetObject().DeepChild<CanvasGroup>("MoreButtons");
    origScale = card->GetObject().localScale;
    fadeOrigAlpha = fadedBg->color.a;
}

void AlbumCardZoom::ZoomIn(AlbumCard& tapped) {
    if (state != State::OFF) return;  // a second finger on another card
    fromCard = tapped;
    card->Set(*tapped.Element());
    card->Report("AlbumCardZoom");
    SetState(State::ZOOM_IN);
}

void AlbumCardZoom::ZoomOut() {
    // Ignored while the card is still growing, so the way back starts from its full size.
    if (state == State::BUTTONS_APPEAR || state == State::IDLE) SetState(State::ZOOM_OUT);
}

void AlbumCardZoom::CreateFromCard() {
    // Turning off clears `fromCard`, but the large card keeps its own element for the signal and
    // the report.
    SetState(State::OFF);
    creationWanted.Emit(*card->Element());
    card->Report("CreateFromCard");
}

void AlbumCardZoom::SetState(State newState) {
    state = newState;
    timer = 0;
    GetObject().SetActive(state != State::OFF);
    switch (state) {
        case State::OFF:
            // The card in the list may be gone or empty by now, and then there is nothing to bring
            // back.
            if (fromCard && fromCard->Element()) fromCard->Show();
            fromCard = {};
            break;
        case State::ZOOM_IN:
            fromCard->Hide();
            fadedBg->SetAlpha(0);
            moreButtons->Enable(false);
            PlaceCard(0);
            PlaySound("Whip");
            break;
        case State::BUTTONS_APPEAR:
            moreButtons->Enable(true);
            moreButtons->alpha = 0;
            FingerPanel::Instance().Point(moreButtons->GetObject(), HINT_DELAY, true);
            break;
        case State::IDLE: break;
        case State::ZOOM_OUT:
            // The player may leave while the buttons are still fading in; starting from their
            // present alpha avoids a jump.
            buttonsFromAlpha = moreButtons->alpha;
            PlaySound("Whip");
            FingerPanel::Instance().Hide();
            break;
    }
}

void AlbumCardZoom::OnUpdate() {
    timer += DeltaTime();
    if (state == State::ZOOM_IN) {
        const float progress = timer / ZOOM_IN_DURATION;
        fadedBg->SetAlpha(Lerp(0.0f, fadeOrigAlpha, progress));
        PlaceCard(Ease::BackOutBy(progress, OVERSHOOT));
        if (progress >= 1) SetState(State::BUTTONS_APPEAR);
    } else if (state == State::BUTTONS_APPEAR) {
        moreButtons->alpha = Clamp01(timer / BUTTONS_APPEAR_DURATION);
        if (timer >= BUTTONS_APPEAR_DURATION) SetState(State::IDLE);
    } else if (state == State::ZOOM_OUT) {
        const float progress = timer / ZOOM_OUT_DURATION;
        // The buttons have their own 0.2 s, so they are gone when the card is halfway back.
        moreButtons->alpha = Lerp(buttonsFromAlpha, 0.0f, timer / BUTTONS_APPEAR_DURATION);
        fadedBg->SetAlpha(Lerp(fadeOrigAlpha, 0.0f, progress));
        PlaceCard(1 - Ease::SineInOut(progress));
        if (progress >= 1) SetState(State::OFF);
    }
}

// Not clamped, so that the card swings past its place.
void AlbumCardZoom::PlaceCard(float zoom) {
    // Read anew at each call, so the large card follows one that moves with the list. Once that
    // card is gone, its last place and scale serve.
    if (fromCard) {
        fromPosition = fromCard->GetObject().WorldPosition();
        fromScale = fromCard->GetObject().localScale;
    }
    Object& object = card->GetObject();
    // 0 is the place in the list and 1 the parent's position. With scales of 0.5 and 1, a zoom of
    // 1.1 gives 1.05.
    object.SetWorldPosition(glm::mix(fromPosition, object.Parent()->WorldPosition(), zoom));
    object.localScale = glm::mix(fromScale, origScale, zoom);
}

}  // namespace quelmora
