/*
 * Lets a finger paint on the slime until the player is done. InitCR loads a blank slime, waits a
 * frame, opens the panel with a fresh brush and starts RunAnimation, which owns the canvas and
 * follows the finger once a frame. Palette buttons only change the shared brush, so a new colour
 * applies from the next dab. Clearing isActive ends the routine.
 */
#include "fun/painting/colorize_slime.h"

#include "collection/pictures/fun_done_panel.h"
#include "core/usage/analytics.h"
#include "core/usage/app_timer.h"
#include "core/util/interface.h"
#include "engine/scene/game_clock.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"
#include "fun/fun_area.h"
#include "shell/hints/finger_panel.h"
#include "shell/screens/screens.h"
#include "shell/screens/slime_switcher.h"
#include "slime/slimer.h"

namespace quelmora {

void ColorizeSlime::OnCreate() {
    mainPanel = GameUtils::FindInCanvas("ColorizePanel");
    startPanel = mainPanel->DeepChild("StartPanel");
    colorSelector = mainPanel->DeepChild("ColorSelector");
    mainPanel->SetActive(false);
}

void ColorizeSlime::OnStart() {
    SlimeSwitcher::Instance().RegisterActivityFinalization([this] { return OnFinalize(); });
}

Routine ColorizeSlime::InitCR() {
    constexpr Hsv BLANK{0.63f, -0.8f, 0};
    Slimer& slimer = Slimer::Instance();
    AppTimer::Instance().Start(TimerSection::paintTime);
    SetTargetFrameRate(Screens::SLIME_FRAME_RATE);
    slimer.SetViewMode(SlimeViewMode::FullScreen);
    slimer.EnableSlimeGraphics();
    slimer.ChangeSlime("__colorize");
    slimer.Look().ChangeSlimeColor(ConvertSlimeTextureHSVToColor(BLANK.h, BLANK.s, BLANK.v));
    isActive = true;
    co_await NextFrame{};
    // The activity may have been finalized during that frame, and its panel must then stay closed.
    if (!isActive) co_return;

    Screens::Instance().DisableMainUI();
    mainPanel->DeepChild("CancelPanel").SetActive(false);
    mainPanel->SetActive(true);
    // The brush is reset before the default colour is dipped, or the reset would wipe that colour.
    brush = {};
    OnChangeColor(mainPanel->DeepChild<Image>("ColorBtnDefault"));
    StartRoutine(RunAnimation());
    startTime = GameTime();
    AnalyticsEvent("ColorizeStart");
}

void ColorizeSlime::OnChangeColor(const Image& image) {
    FingerPanel::Instance().Hide();
    // The rainbow is recognised by its button's object name, so renaming the button would make it
    // a plain colour.
    brush.Dip(image.color, image.GetObject().name == "ColorRainbow");
    colorSelector->SetParent(image.GetObject());
    colorSelector->Get<UiRect>().SetAnchoredPosition(Vec2(0));
}

Routine ColorizeSlime::RunAnimation() {
    constexpr float HINT_DELAY = 3;
    startPanel->Get<CanvasGroup>().Enable(true);
    FingerPanel::Instance().StirSample(HINT_DELAY);

    SlimeLook& look = Slimer::Instance().Look();
    // PaintBrush looks up this table at twice the canvas's coordinates, with rows of 512; a table
    // of another size would give wrong entries or be read past its end.
    if (const auto size = std::ssize(look.Tint().DefaultHSVs());
        size != std::ptrdiff_t{SlimeCanvas::SOURCE_SIDE} * SlimeCanvas::SOURCE_SIDE) {
        Log::Error("defaultHSVs array size is not 512x512: {}", size);
        co_return;
    }
    SlimeCanvas canvas(*look.MainTexture());
    Slimer::Instance().Parameters().Loosen();

    while (isActive) {
        FadeInstructions(!FollowFinger(canvas));
        co_await NextFrame{};
    }
    look.overrideTextureHue = false;
}

bool ColorizeSlime::FollowFinger(SlimeCanvas& canvas) {
    constexpr float LEAST_MOVE = 1;  // pixels
    const Finger* finger = SlimeCanvas::DrawingFinger();
    if (!finger) return false;

    if (finger->IsDown()) {
        brush.BeginStroke();
    } else if (glm::length(finger->ScreenDelta()) >= LEAST_MOVE) {
        brush.Swell();
    } else {
        // A resting finger adds no paint, or the spot would go on thickening, but it still counts
        // as a touch and keeps the instructions faded.
        return true;
    }
    brush.Dab(canvas.pixels, Slimer::Instance().Look().Tint(), SlimeCanvas::TexelAt(finger->screenPosition));
    canvas.Upload();
    return true;
}

void ColorizeSlime::FadeInstructions(bool areWanted) {
    constexpr float FADE_STEP = 0.1f;
    auto& group = startPanel->Get<CanvasGroup>();
    // Input switches at once, while a full fade takes about ten frames.
    group.interactable = areWanted;
    group.alpha = Clamp01(group.alpha + (areWanted ? FADE_STEP : -FADE_STEP));
}

void ColorizeSlime::OnDone() {
    FingerPanel::Instance().Hide();
    FunDonePanel::Instance().RenderAndShow("colorize");
    const float duration = GameTime() - startTime;
    AnalyticsEvent("ColorizeDone", {{"duration", duration}}, duration);
    // After this, the callback registered in OnStart finds nothing left to end and returns false.
    OnFinalize();
    FunArea::Instance().BackBtnAction();
}

bool ColorizeSlime::OnFinalize() {
    mainPanel->SetActive(false);
    return std::exchange(isActive, false);
}

}  // namespace quelmora
