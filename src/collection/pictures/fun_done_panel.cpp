/*
 * Takes two pictures of the slime, one plain and one with the watermark, shows the plain one and
 * carries out what the player picks for them. Sharing writes a reduced copy to a file and passes
 * that to the share sheet. Wallpaper and saving are errands: Undertake raises the busy panel,
 * AskAndRun gets the permissions, Run calls the errand's method, and Report takes the panel down
 * and shows the result.
 */
#include "collection/pictures/fun_done_panel.h"

#include <algorithm>

#include "core/usage/analytics.h"
#include "core/util/dates.h"
#include "core/util/textures.h"
#include "engine/render/camera.h"
#include "engine/render/image_codec.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/aspect_fitter.h"
#include "platform/files.h"
#include "platform/photo_gallery.h"
#include "platform/platform.h"
#include "platform/share_sheet.h"
#include "platform/wallpaper.h"
#include "shell/dialogs/busy_panel.h"
#include "shell/dialogs/toast.h"

namespace quelmora {

namespace {

constexpr const char* WALLPAPER_PERMISSION = "android.permission.SET_WALLPAPER";
constexpr const char* STORAGE_PERMISSION = "android.permission.WRITE_EXTERNAL_STORAGE";

// Draws whatever the main camera shows at that moment, so the watermark is in the picture exactly
// when its canvas is active.
TexturePtr RenderSlime() {
    const glm::ivec2 size = MainCamera().PixelSize();
    return GameUtils::RenderToTexture(MainCamera(), size.x, size.y);
}

Bytes ToPng(const Texture& picture) { return EncodePng(picture.GetPixels(), Alpha::Drop, Packing::Quick); }

void OnShared(const ShareResult& result) {
    Log::Info("Share result: {}, selected app: {}",
              result.outcome == ShareResult::Outcome::Shared ? "Shared" : "NotShared", result.app);
    if (!result.notice.empty()) Toast::Instance().ShowNotification(result.notice);
}

}  // namespace

// Only Apple's devices have the messages app that the panel's own button shares to.
void FunDonePanel::OnCreate() {
    GetObject().DeepChild("WallpaperButton").SetActive(true);
    GetObject().DeepChild("iMessageButton").SetActive(false);
}

void FunDonePanel::RenderAndShow(std::string activity) {
    Log::Info("");
    withoutWatermark = RenderSlime();
    watermark->GetObject().SetActive(true);
    // The canvas was hidden until now and is drawn within this same call, so its layout is brought
    // up to date by hand.
    watermark->UpdateLayout();
    withWatermark = RenderSlime();
    // Hidden again at once, so that it marks the picture and not the game's own screen.
    watermark->GetObject().SetActive(false);

    Object& panel = GetObject();
    Object& painting = panel.DeepChild("PaintingImage");
    const Vec2 size = withoutWatermark->Size();
    painting.Get<Image>().texture = withoutWatermark;
    painting.FindInParents<AspectFitter>()->aspectRatio = size.x / size.y;
    // Report switches a button off after a success; a new picture may be saved and set once more.
    panel.DeepChild<Button>("WallpaperButton").interactable = true;
    panel.DeepChild<Button>("SaveButton").interactable = true;
    panel.SetActive(true);

    // Forces a new file, because the one at the share path still holds the previous picture.
    shareReady = false;
    game = std::move(activity);
    OnShare("");
}

void FunDonePanel::OnShare(const std::string& shareType) {
    const std::string path = Device().files->PersistentFolder() + "paintshare.jpg";
    // The file is written once for each picture and reused by later shares. After a failed write
    // the flag stays false, so the next tap tries again.
    shareReady = shareReady || WriteShareFile(path);
    if (!shareReady) return Toast::Instance().ShowNotification("Unable To Share Image");
    // A developer device stops once the file is written: no share sheet and no analytics event.
    if (Device().isDeveloper) return;

    Device().share->Share({path, "image/png", "Subject goes here", "My New Slime"}, OnShared);
    AnalyticsEvent("FunShare", {{"game", game}, {"shareType", shareType}});
}

bool FunDonePanel::WriteShareFile(const std::string& path) const {
    constexpr int WIDTH = 960;
    const glm::dvec2 size = withWatermark->Size();
    // Keeps the proportions, in floating point until the cast: a 1080 by 1920 picture gives
    // 1706.67, cut to 1706.
    const auto height = static_cast<int>(WIDTH / size.x * size.y);
    try {
        Device().files->Write(path, ToPng(*GameUtils::ResizeTexture(*withWatermark, WIDTH, height)));
        return true;
    } catch (const FileError& error) {
        Log::Warning("Unable to write the picture to share: {}", error.what());
        return false;
    }
}

void FunDonePanel::OnSetWallpaper() {
    StartRoutine(Undertake({"WallpaperButton",
                            {WALLPAPER_PERMISSION, STORAGE_PERMISSION},
                            &FunDonePanel::SetWallpaper,
                            "Wallpaper Set",
                            "Unable To Set Wallpaper"}));
    AnalyticsEvent("FunWallpaper", {{"game", game}});
}

void FunDonePanel::OnSave() {
    AnalyticsEvent("FunSave", {{"game", game}});
    StartRoutine(Undertake(
        {"SaveButton", {STORAGE_PERMISSION}, &FunDonePanel::Save, "Image Saved To Gallery", "Unable To Save Image"}));
}

// Takes the errand by value, because the routine goes on after waits, when the caller's temporary
// is gone.
Routine FunDonePanel::Undertake(Errand errand) {
    constexpr Seconds DEVELOPER_RETRY{0.4f};
    BusyCover cover(true);
    co_await Frames{2};  // so that the busy panel is on screen before the picture is packed
    AskAndRun(errand);
    cover.HandOver();  // to the report of the errand, which may come later

    if (!Device().isDeveloper) co_return;
    co_await DEVELOPER_RETRY;
    // The button is still enabled only if no success has been reported, so a developer device
    // tries a second time after a failure or a missing answer.
    if (GetObject().DeepChild<Button>(errand.button).interactable) Run(errand);
}

void FunDonePanel::AskAndRun(const Errand& errand) {
    std::vector<std::string> lacking = errand.permissions;
    // Only permissions not yet granted are asked for; with none left, the errand runs at once
    // without a request.
    std::erase_if(lacking, [](const std::string& name) { return Device().permissions->IsGranted(name); });
    if (lacking.empty()) return Run(errand);

    // The answer may come after the panel is gone, so the callback holds a handle to test and its
    // own copy of the errand.
    Device().permissions->Request(lacking, [self = Handle(this), errand](const std::vector<Permission>& answers) {
        if (!self) return;
        if (std::ranges::all_of(answers, [](Permission answer) { return answer == Permission::Granted; })) {
            self->Run(errand);
        } else {
            // A refusal must be reported too, or the busy panel, already handed over by Undertake,
            // would stay up.
            self->Report(errand, false);
        }
    });
}

// Whatever method the errand names has to call its callback on every path, failures included,
// since Report is what hides the busy panel.
void FunDonePanel::Run(const Errand& errand) {
    (this->*errand.run)([self = Handle(this), errand](bool success) {
        if (self) self->Report(errand, success);
    });
}

void FunDonePanel::Report(const Errand& errand, bool success) {
    BusyPanel::Instance().BusyPanelHide();
    Toast::Instance().ShowNotification(success ? errand.successText : errand.failureText);
    // Success disables the button until the next RenderAndShow; failure leaves it enabled for
    // another try.
    GetObject().DeepChild<Button>(errand.button).interactable = !success;
}

void FunDonePanel::SetWallpaper(std::function<void(bool)> done) const {
    if (!Device().wallpaper->IsSupported()) return done(false);
    Device().wallpaper->Set(ToPng(*withoutWatermark), std::move(done));
}

void FunDonePanel::Save(std::function<void(bool)> done) const {
    const std::string title = "QLM-P-" + FormatDate(ToLocal(UtcNow()), "%Y%m%d-%I%M%S");
    const Permission permission = Device().photos->Save(ToPng(*withWatermark), "Quelmora", title + ".png",
                                                        [done](bool success, const std::string&) { done(success); });
    // A refusal comes back as the return value, and is passed on here so that the errand still
    // ends in a report.
    if (permission != Permission::Granted) done(false);
}

void FunDonePanel::OnClose() {
    // Hidden before the signal goes out, so listeners find the panel already closed.
    GetObject().SetActive(false);
    closed.Emit();
}

}  // namespace quelmora
