/*
 * Takes the player from the instructions to a slime that wears a chosen picture, and out again.
 * OnSelectClick asks the device for an image, and the answer comes back through a callback to
 * OnPicked, which loads the file and hands it to SetGreenscreen. The state ties these together: a
 * picture that arrives while it is Inactive is dropped, Loaded decides how OnClose leaves, and
 * OnFinalize sets it back to Inactive.
 */
#include "fun/photo/greenscreen.h"

#include <array>

#include "collection/pictures/fun_done_panel.h"
#include "core/usage/analytics.h"
#include "core/usage/app_timer.h"
#include "core/util/interface.h"
#include "core/util/textures.h"
#include "engine/render/camera.h"
#include "engine/scene/game_clock.h"
#include "engine/scene/scene.h"
#include "fun/fun_area.h"
#include "fun/photo/photo_blend.h"
#include "platform/photo_gallery.h"
#include "platform/platform.h"
#include "shell/hints/finger_panel.h"
#include "shell/screens/screens.h"
#include "shell/screens/slime_switcher.h"
#include "slime/slimer.h"

namespace quelmora {

namespace {

std::string NameOf(Greenscreen::State state) {
    // The names are looked up by the enum's number, so a new state needs its name at the same
    // position; a number past the end throws.
    constexpr std::array NAMES{"Inactive", "Init", "PermissionDenied", "Loading", "Loaded"};
    return NAMES.at(static_cast<std::size_t>(state));
}

void PutOnSlime(const Texture& picture) {
    Slimer& slimer = Slimer::Instance();
    // The slime is changed first because its texture supplies both the target size and the pixels
    // to blend with.
    slimer.ChangeSlime("__greenscreen");
    const Pixels& slime = slimer.Look().MainTexture()->GetPixels();
    const Texture widened(WidenPhoto(picture.GetPixels(), MainCamera().PixelSize()));
    const TexturePtr fitted = TextureScaler::CropAndScale(widened, slime.width, slime.height);
    slimer.Look().MainMaterial()->SetTexture(
        std::make_shared<Texture>(BlendPhoto(fitted->GetPixels(), slime), "__user", Texture::Wrap::Clamp));
}

}  // namespace

void Greenscreen::OnCreate() {
    mainPanel = GameUtils::FindInCanvas("GreenscreenPanel");
    workingCloseBtn = mainPanel->DeepChild("WorkingCloseBtn");
    greenScreenUI = mainPanel->DeepChild<CanvasGroup>("GreenScreenUI");
    mainPanel->SetActive(false);

    // No build of the game runs on iOS.
    Object& noPermission = mainPanel->DeepChild("NoPermissionPanel");
    noPermission.DeepChild("DesciOS").SetActive(false);
    noPermission.DeepChild("DescAndroid").SetActive(true);
}

void Greenscreen::OnStart() {
    SlimeSwitcher::Instance().RegisterActivityFinalization([this] { return OnFinalize(); });
}

void Greenscreen::SetState(State newState) {
    // Repeating a state keeps its start time, so the time already spent in it still counts.
    if (state != State::Inactive && state == newState) {
        Log::Warning("New state is equal to old one: {}", NameOf(state));
        return;
    }
    state = newState;
    stateStartTime = GameTime();
}

void Greenscreen::Init() {
    Slimer::Instance().EnableSlimeGraphics();
    AppTimer::Instance().Start(TimerSection::greenscreenTime);
    SceneObject("Bowl").SetActive(false);
    SetTargetFrameRate(Screens::SLIME_FRAME_RATE);
    SetState(State::Init);
    Screens::Instance().DisableMainUI();
    Slimer::Instance().SetViewMode(SlimeViewMode::FullScreen);
    ShowInstructions(true);
    mainPanel->SetActive(true);
    AnalyticsEvent("GreenscreenInit");
}

void Greenscreen::ShowInstructions(bool areShown) {
    mainPanel->DeepChild("InstructionsPanel").SetActive(areShown);
    mainPanel->DeepChild("WorkingPanel").SetActive(areShown);
    workingCloseBtn->SetActive(false);
}

void Greenscreen::OnSelectClick() {
    constexpr int LARGEST_SIDE = 512;
    PickImage(LARGEST_SIDE);
}

void Greenscreen::PickImage(int maxSize) {
    // The callback may run after this component is gone, so it holds a handle and checks it. Pick
    // returns only the permission; the picture comes through the path.
    const Permission permission =
        Device().photos->Pick("Select a PNG image", "image/png", [self = Handle(this), maxSize](const auto& path) {
            if (self) self->OnPicked(path, maxSize);
        });
    Log::Info("Permission result: {}", permission == Permission::Granted ? "Granted" : "Denied");
}

void Greenscreen::OnPicked(const std::string& path, int maxSize) {
    Log::Info("Image path: {}", path);
    // No path or an unreadable file leaves the screen and the state as they were, including a
    // picture already on the slime.
    if (path.empty()) return;
    if (const TexturePtr picture = GameUtils::LoadImageAtPath(path, maxSize)) {
        SetGreenscreen(picture);
    } else {
        Log::Info("Couldn't load texture from {}", path);
    }
}

void Greenscreen::SetGreenscreen(const TexturePtr& picture) {
    constexpr float HINT_DELAY = 2;
    // The player may close the activity while choosing; a late picture would otherwise replace the
    // slime shown by then.
    if (state == State::Inactive) return;
    if (!picture) {
        ShowInstructions(true);
        return SetState(State::Init);
    }

    PutOnSlime(*picture);
    ShowInstructions(false);
    AnalyticsEvent("GreenscreenLoad");
    SetState(State::Loaded);
    FingerPanel::Instance().StirSample(HINT_DELAY);
    startTime = GameTime();
}

void Greenscreen::OnUpdate() {
    constexpr float PATIENCE = 3;  // seconds
    constexpr float FADE_OUT_STEP = 0.2f;
    constexpr float FADE_IN_STEP = 0.1f;
    if (state == State::Loading) workingCloseBtn->SetActive(GameTime() - stateStartTime > PATIENCE);

    const bool isSqueezed = Slimer::Instance().Fingers().IsFingerTouching();
    // The controls stop reacting as soon as a finger squeezes, though fading out takes about five
    // frames; fading in takes about ten.
    greenScreenUI->interactable = !isSqueezed;
    greenScreenUI->alpha = Clamp01(greenScreenUI->alpha + (isSqueezed ? -FADE_OUT_STEP : FADE_IN_STEP));
}

void Greenscreen::OnClose() {
    FingerPanel::Instance().Hide();
    // The state is read before OnFinalize sets it to Inactive. startTime belongs to a loaded
    // picture, so without one the duration is 0.
    const bool hasPicture = state == State::Loaded;
    const float duration = hasPicture ? GameTime() - startTime : 0;
    AnalyticsEvent("GreenscreenClose", {{"state", NameOf(state)}, {"duration", duration}}, duration);
    if (hasPicture) {
        FunDonePanel::Instance().RenderAndShow("greenscreen");
    } else {
        FunArea::Instance().FunShow();
    }
    OnFinalize();
    FunArea::Instance().BackBtnAction();
}

bool Greenscreen::OnFinalize() {
    // OnClose and the callback registered in OnStart both end up here; whichever comes second
    // finds Inactive and returns false.
    if (state == State::Inactive) return false;
    mainPanel->SetActive(false);
    SetState(State::Inactive);
    return true;
}

}  // namespace quelmora
