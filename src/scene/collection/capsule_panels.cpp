/*
 * Builds the card pack's place in the gallery, the offer to buy a pack, the opening panel and the
 * manager. The gallery widget stacks two faces in one place, one for a waiting pack and one with
 * the countdown to the next; both start hidden, as does the widget itself. A tap on the first
 * shows the opening panel, a tap on the second the offer.
 */
#include "scene/collection/capsule_panels.h"

#include "collection/capsules/gacha_buy_panel.h"
#include "collection/capsules/gacha_info_panel.h"
#include "collection/capsules/gacha_manager.h"
#include "collection/capsules/gacha_open_panel.h"
#include "platform/platform.h"
#include "scene/collection/capsule_opening.h"
#include "scene/shell/shell_scene.h"
#include "scene/widgets/cards.h"

namespace quelmora {

namespace {

// Clears the envelope picture, which spans 14 to 126 from the left edge.
constexpr float TEXT_LEFT = 140;

Object& Face(Object& widget, std::string name, Color color, ClickHandler onClick) {
    Object& face = Card(widget, std::move(name), Fill(0, 6, 0, 8), color);
    Node(face, "FingerPos", Right(26, -8, 0, 0));  // at the end of the call to action, clear of its words
    // The face comes back hidden; callers can still fill it, but nothing shows until it is
    // switched on.
    return Hidden(Clickable(face, std::move(onClick)));
}

Object& Line(Object& parent, std::string name, float y, std::string text, float size, Color color) {
    return Label(parent, std::move(name), Left(TEXT_LEFT, y, 270, 42), std::move(text), size, color, TextAlign::Left);
}

// Shared by both faces, so the call to action sits in the same spot whichever one shows.
Placement CallToAction() { return Right(18, 0, 172, 62); }

void AddAvailableFace(Object& widget) {
    Object& face =
        Face(widget, "GachaAvailablePanel", Color::Rgb(0xFFF6CF), [] { GachaOpenPanel::Instance().Show({}); });
    face.Get<Image>().bottomTint = Color::Rgb(0xFFEBC0);
    Ring(face, "Rim", Fill(-1), Theme::GOLD, 4, Theme::CARD_RADIUS);
    Line(face, "Title", 16, "A pack for you!", 32, Theme::PLUM).Get<Text>().isBold = true;
    Line(face, "Subtitle", -20, "Two prizes inside", Theme::SMALL_TEXT, Theme::SOFT_PLUM);
    Object& open = Pulse(Badge(face, "OpenText", CallToAction(), Flavors::YES, "", "Open"), 1.05f);
    // The caption inside the badge takes this name, not the badge, so a lookup of GachaCount finds
    // the text itself.
    CaptionOf(Badge(open, "CountBadge", TopLeft(-10, -12, 40, 40), Flavors::NO, "", "1")).GetObject().name =
        "GachaCount";
}

void AddUnavailableFace(Object& widget) {
    Object& face = Face(widget, "GachaUnavailablePanel", Theme::CREAM, [] { GachaBuyPanel::Instance().Show(); });
    Line(face, "Subtitle", 21, "Next free pack in", Theme::SMALL_TEXT, Theme::SOFT_PLUM);
    Line(face, "GachaCountdown", -14, "", Theme::HEADING_TEXT, Theme::PLUM);
    CaptionOf(Badge(face, "GetNowText", CallToAction(), Flavors::GOLD, "", "Get now")).fontSize = 30;
    Badge(face, "PlusBadge", TopRight(8, 5, 40, 40), Flavors::YES, "plus", "");
}

void BuildWidget(Object& slot) {
    Object& widget = Hidden(Node(slot, "GachaInfoPanel"));
    // It draws a new player's eye by shining, and leaves the gallery in plain sight and reach.
    Object& cover = Hidden(Glow(widget, "GachaOnboardHide", Fill(-8, -2), Theme::GOLD, 44));
    cover.Get<Image>().softness = 12;
    // Stays clear for 0.2 seconds, then brightens until 1.
    cover.Add<Animator>().State("FadeIn").Opacity({{0.2, 0}, {1, 1, Ease::SineIn}});

    // The faces come after the glow and before the envelope, so the glow lies behind them and the
    // envelope in front of whichever is shown.
    AddAvailableFace(widget);
    AddUnavailableFace(widget);
    Bob(Picture(widget, "EnvelopeIcon", Left(14, 4, 112, 96), ENVELOPE_ART), 5);
    widget.Add<GachaInfoPanel>();
}

Object& BuildNoMoneyDialog(Object& dialogs) {
    Object& dialog = NotEnoughCoinsDialog(dialogs, "NoMoneyForGacha");
    // The buy button's caption is named GachaPrice too, so a search for that name has to start
    // inside the right dialog.
    CaptionOf(Badge(BodyOf(dialog), "Price", Top(0, 118, 190, 54), Flavors::PLAIN, ENVELOPE_ART, "")).GetObject().name =
        "GachaPrice";
    return dialog;
}

void BuildOffer(Object& dialogs) {
    Object& dialog = Dialog(dialogs, "GachaBuyPanel", {540, 620}, "Get a pack");
    Object& body = BodyOf(dialog);
    Spin(Icon(body, "Rays", Top(0, -14, 340, 340), "capsules/rays", Theme::GOLD), 20);
    Bob(Picture(body, "Pack", Top(0, 60, 230, 200), ENVELOPE_ART));
    Label(body, "Message", BottomBar(4, 84), "Can't wait? Every pack holds two prizes: new cards or coins.");
    Object& buy =
        DialogButton(dialog, "BuyButton", Flavors::GOLD, COIN_ART, "", [] { GachaBuyPanel::Instance().Buy(); });
    CaptionOf(buy).GetObject().name = "GachaPrice";
    Node(buy, "FingerPos", Right(110, 0, 0, 0));
    DialogClose(dialog, "GachaOfferCloseButton");

    Clickable(Badge(body, "DebugReset", TopRight(0, 0, 110, 44), Flavors::NO, "", "Reset"),
              [] { GachaBuyPanel::Instance().OnDebugReset(); });
    if (Device().isDeveloper) {
        RoundButton(body, "DebugSkipTimer", TopLeft(0, 0, 76, 76), Flavors::SKY, "clock",
                    [] { GachaManager::Instance().DebugSkipTimer(); });
    }
    // The no-money dialog is added after the offer, which puts it in front, and is handed to the
    // offer's panel.
    dialog.Add<GachaBuyPanel>(BuildNoMoneyDialog(dialogs));
}

}  // namespace

void BuildCapsulePanels(const Stage& stage) {
    // The slot has to exist by now, so the screen that holds it must be built first.
    BuildWidget(stage.screens.DeepChild("CapsuleSlot"));
    BuildOffer(stage.dialogs);
    BuildCapsuleOpening(stage.overlays);
    stage.managers.Add<GachaManager>();
}

}  // namespace quelmora
