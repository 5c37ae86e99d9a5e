/*
 * Builds the dialogs that can interrupt creation: time locks, the quest lock, buying with coins,
 * choosing a photo, and leaving without saving. Shared helpers lay out the common part of a dialog
 * and keep a strip at the bottom of its body free, which the callers fill with a timer, a price or
 * a message. Buttons either hide their own dialog or call SlimeCreator, and texts that depend on
 * the element start out empty.
 */
#include "creation/slime_creator.h"
#include "scene/creation/creation_scene.h"
#include "scene/kit/kit.h"

namespace quelmora {

namespace {

// Called inside the click handlers, not while building: BuildCreation adds the SlimeCreator only
// after these dialogs are made.
SlimeCreator& Creator() { return SlimeCreator::Instance(); }

void BuildCancelDialog(Object& dialogs) {
    Object& dialog = Dialog(dialogs, "CreateCancelPanel", {560, 500}, "Leave?");
    Bob(Picture(BodyOf(dialog), "Bowl", Top(0, 0, 220, 180), "gallery/mixing_bowl"), 5);
    Label(BodyOf(dialog), "Message", BottomBar(0, 100), "This slime isn't saved yet.\nThrow it away?");
    // Keeping the slime just hides the dialog; only the other answer reaches SlimeCreator.
    DialogAnswers(dialog, {"CreateCancelNoButton", Flavors::YES, "back", "Keep it", Hides(dialog)},
                  {"CreateCancelYesButton", Flavors::NO, "trash", "Leave", [] { Creator().OnCreateCancelConfirm(); }});
}

/// Returns its body, whose lowest 90 units are left for the time.
Object& TimeLockDialog(Object& dialogs, std::string name) {
    Object& dialog = Dialog(dialogs, std::move(name), {540, 540}, "Coming soon");
    DialogButton(dialog, "OkButton", Flavors::YES, "check", "OK", Hides(dialog));
    Object& body = BodyOf(dialog);
    Pulse(Icon(body, "Clock", Top(0, 6, 140, 140), "clock", Theme::GRAPE));
    // The two texts fill the same strip, from 96 to 156 units above the bottom, so no more than
    // one of them may be visible at a time.
    Label(body, "ProtoText", BottomBar(96, 60), "This slime will be ready in");
    Label(body, "ChildrenText", BottomBar(96, 60), "This decoration will be ready in");
    return body;
}

void BuildTimeLockDialogs(Object& dialogs) {
    Label(TimeLockDialog(dialogs, "ElementUnavailablePanel"), "ProtoNewTimer", BottomBar(0, 90), "", Theme::HUGE_TEXT,
          Theme::BERRY);

    Object& days = TimeLockDialog(dialogs, "ElementDisabledPanel");
    // Number and unit are separate labels that meet in the middle. The number spans -130 ± 80, so
    // it ends at -50, and the unit spans 70 ± 100, so it starts at -30. Aligned towards each
    // other, they keep the gap of 20 however many digits there are.
    Label(days, "DaysText", Bottom(-130, 0, 160, 90), "", Theme::HUGE_TEXT, Theme::BERRY, TextAlign::Right);
    Label(days, "DaysTextSuffix", Bottom(70, 0, 200, 90), "", Theme::HUGE_TEXT, Theme::BERRY, TextAlign::Left);
}

void BuildQuestLockDialog(Object& dialogs) {
    Object& dialog = Dialog(dialogs, "QuestLockPanel", {560, 560}, "Locked");
    DialogButton(dialog, "GotoQuestButton", Flavors::GOLD, "flag", "Play a quest", [] { Creator().GotoQuest(); });
    DialogClose(dialog, "QuestLockCloseButton");
    Object& body = BodyOf(dialog);
    Bob(Picture(body, "Map", Top(0, 0, 220, 170), "gallery/quest_map"), 5);
    // As in the time locks, the two headings share one place and need one of them hidden. They
    // start at 104, just above the description, which takes the lowest 100 units.
    Label(body, "ProtoText", BottomBar(104, 60), "Win this slime in a quest!", Theme::HEADING_TEXT);
    Label(body, "DecoText", BottomBar(104, 60), "Win it in a quest!", Theme::HEADING_TEXT);
    Label(body, "Description", BottomBar(0, 100), "");
}

/// Shows an element, and leaves the lowest 70 units of its body free.
Object& ElementDialog(Object& dialogs, std::string name, std::string title) {
    Object& dialog = Dialog(dialogs, std::move(name), {540, 560}, std::move(title));
    Bob(Picture(BodyOf(dialog), "Image", Top(0, 4, 190, 190)), 5);
    // Reaches from 74 to 146 units above the bottom, which keeps the promised 70 free.
    Label(BodyOf(dialog), "Label", BottomBar(74, 72), "", Theme::HEADING_TEXT);
    return dialog;
}

void AddPrice(Object& dialog) {
    // The badge reaches from 6 to 66 and so fits into the free strip. Its caption is renamed
    // because the price is written into that label, not into the badge around it; "0" only holds
    // the place.
    CaptionOf(Badge(BodyOf(dialog), "PriceTag", Bottom(0, 6, 220, 60), Flavors::GOLD, COIN_ART, "0")).GetObject().name =
        "Price";
}

void BuildPriceDialogs(Object& dialogs) {
    Object& offer = ElementDialog(dialogs, "PurchaseAvailablePanel", "");
    // The offer's title starts empty, and a name of its own lets it be found and filled in.
    TitleOf(offer).GetObject().name = "Title";
    AddPrice(offer);
    DialogButton(offer, "BuyButton", Flavors::YES, "cart", "Buy", [] { Creator().gate.pricePanels.OnPurchase(); });
    DialogClose(offer, "PurchaseCloseButton");

    Object& refusal = ElementDialog(dialogs, "PurchaseUnavailablePanel", "Not enough coins");
    AddPrice(refusal);
    // Also called "OkButton" in the receipt and in the time locks, so it is unique only within its
    // dialog.
    DialogButton(refusal, "OkButton", Flavors::PLAIN, "check", "OK", Hides(refusal));

    Object& receipt = ElementDialog(dialogs, "PurchaseDonePanel", "It's yours!");
    Label(BodyOf(receipt), "Message", BottomBar(6, 60), "Use it as often as you like.");
    DialogButton(receipt, "OkButton", Flavors::YES, "check", "Great!", Hides(receipt));
}

void BuildGreenscreenDialog(Object& dialogs) {
    Object& dialog = Dialog(dialogs, "GreenScreenOnboardPanel", {560, 500}, "Photo slime");
    DialogAnswers(
        dialog,
        {"GreenscreenCancelButton", Flavors::PLAIN, "back", "Back",
         [] { Creator().greenscreen.OnGreenscreenCancel(); }},
        {"GreenscreenLoadButton", Flavors::YES, "photo", "Choose", [] { Creator().greenscreen.OnGreenscreenLoad(); }});
    Pulse(Icon(BodyOf(dialog), "Camera", Top(0, 10, 150, 150), "camera", Theme::GRAPE));
    Label(BodyOf(dialog), "Message", BottomBar(0, 110), "Choose one of your pictures\nand mix it into a slime!");
}

}  // namespace

void BuildCreationDialogs(Object& dialogs) {
    BuildTimeLockDialogs(dialogs);
    BuildQuestLockDialog(dialogs);
    BuildPriceDialogs(dialogs);
    BuildGreenscreenDialog(dialogs);
    BuildCancelDialog(dialogs);
    // Made last, so that it lies over the dialogs when it is shown.
    Hidden(Backdrop(dialogs, "EmptyPanel"));
}

}  // namespace quelmora
