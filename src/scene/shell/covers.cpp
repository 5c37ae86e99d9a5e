/*
 * Builds what covers the rest of the scene: the toast, the busy panel, the advert card and the
 * splash. Each builder first makes its named objects and then adds the component that runs them,
 * as the stage asks. Children added later are drawn over earlier ones, so the order of calls in
 * BuildCovers is also the order of layers, with the splash over the other three.
 */
#include "scene/shell/shell_scene.h"

#include "app/start_up/splash_overlay.h"
#include "engine/animation/animator.h"
#include "platform/adverts.h"
#include "platform/platform.h"
#include "scene/kit/kit.h"
#include "shell/adverts/advert_card.h"
#include "shell/dialogs/busy_panel.h"
#include "shell/dialogs/toast.h"
#include "shell/fitters/edge_fitter.h"
#include "shell/sound/animation_utils.h"

namespace quelmora {

namespace {

// It moves up and down within the safe area, out from over what it would hide.
void BuildToast(Object& parent) {
    Object& area = Node(parent, "NotificationArea", Fill());
    area.Add<ResizeBySafeAreaTop>(true, false);
    Object& room = Node(area, "NotificationRoom", Fill());
    room.Add<ResizeBySafeAreaBottom>(false, true);
    Object& toast = Node(room, "NotificationPanel", Top(0, Stage::INFO_BAR_HEIGHT + 130, 560, 132));
    // The rim reaches 4 beyond the bubble on each side and is added first, so the bubble covers
    // all of it but a white outline.
    Raised(Shape(toast, "Rim", Fill(-4), WHITE, 44));
    Shape(toast, "Bubble", Fill(), Theme::PLUM, 40);
    Label(toast, "Text", Fill(28, 14), "", Theme::BODY_TEXT, WHITE);
    // The picture starts 84 above the panel's top edge and is 104 high, so only its lowest 20
    // overlap the panel.
    Picture(toast, "Image", Top(0, -84, 104, 104));

    auto& utils = toast.Add<AnimationUtils>();
    // One showing lasts 3.1 s: the toast fades in over 0.15 s while it slides into place, stays
    // until 2.8 s and has faded out by 3.1 s. Only then is AnimationUtils disabled, since doing it
    // sooner could cut the fade short.
    toast.Add<Animator>()
        .State("Show")
        .Fade({{0, 0}, {0.15f, 1}, {2.8f, 1}, {3.1f, 0}})
        .Move({{0, {0, 40}}, {0.35f, {0, 0}, Ease::BackOut}})
        .At(3.1f, [utils = Handle(utils)] { utils->Disable(); });
    toast.Add<Toast>();
}

void BuildBusyPanel(Object& parent) {
    Object& panel = Scrim(parent, "BusyPanel", CLEAR);
    Spin(Icon(Card(panel, "WaitPanel", Sized(160, 160)), "Spinner", Fill(32), "retry", Theme::GRAPE), 1);
    panel.Add<BusyPanel>();
}

void BuildAdvertCard(Object& parent) {
    // AdvertCard sits on this holder and not on the hidden backdrop, so the component's own object
    // stays active while the advert is out of sight.
    Object& holder = Node(parent, "Adverts");
    Object& advert = Hidden(FadeIn(Backdrop(holder, "AdvertCard", Theme::BLUSH)));
    Object& card = PopIn(Card(advert, "Poster", Center(0, 30, 540, 720)));
    Ribbon(card, "Title", Top(0, -40, 360, 92), "Advert");
    Bob(Picture(card, "Mascot", Top(0, 100, 380, 320), "brand/mascot"), 16, 1);
    Label(card, "Slogan", TopBar(450, 70, 24), "Slime is better shared", Theme::TITLE_TEXT, Theme::GRAPE_INK);
    Label(card, "Pitch", TopBar(530, 130, 40), "Make a slime, wrap it up and send it to a friend as a gift!");

    // The name given to Badge stays on the badge as a whole; the caption inside it gets a name of
    // its own here.
    CaptionOf(Badge(advert, "Timer", TopLeft(24, 28, 130, 68), Flavors::GOLD, "clock", "5")).GetObject().name =
        "AdvertCountdown";
    Pill(advert, "AdvertSkipButton", TopRight(24, 24, 190, 76), Flavors::PLAIN, "next", "Skip",
         [] { Device().adverts->Skip(); });
    holder.Add<AdvertCard>();

    // Where a banner would stand, were one ever shown.
    Object& banner = Hidden(Card(holder, "DummyBanner", Bottom(0, 16, 600, 100), Theme::BLUSH));
    Picture(banner, "Mascot", Left(16, 0, 84, 72), "brand/mascot");
    Label(banner, "Slogan", Fill(116, 12, 20, 12), "Slime is better shared", Theme::BODY_TEXT, Theme::GRAPE);
}

void BuildSplash(Object& parent) {
    Object& splash = Backdrop(parent, "SplashOverlay");
    Glow(splash, "Halo", Center(0, 110, 520, 520), WHITE.WithAlpha(0.8f));
    Bob(Picture(splash, "Mascot", Center(0, 120, 420, 360), "brand/mascot"), 14, 0.8f);
    Headline(splash, "GameName", MiddleBar(-150, 140), "Quelmora", 104);
    Label(splash, "Motto", MiddleBar(-250, 50), "squish  ·  stir  ·  share", Theme::BODY_TEXT, Theme::SOFT_PLUM);
    splash.Add<SplashOverlay>();
}

}  // namespace

void BuildCovers(const Stage& stage) {
    Hidden(Backdrop(stage.screens, "Background>>>>>>>>>>>>>>>"));  // a plain cover for the screens, kept hidden
    BuildToast(stage.topmost);
    BuildBusyPanel(stage.topmost);
    BuildAdvertCard(stage.topmost);
    BuildSplash(stage.topmost);
}

}  // namespace quelmora
