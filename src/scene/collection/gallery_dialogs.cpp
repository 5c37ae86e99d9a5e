/*
 * Builds the dialogs for deleting a gallery slime and for buying one, all under the object passed
 * in. Those that show a slime share one layout with a jar over a message, and the purchase
 * confirmation has only words. Buttons either hide their own panel or call a dialog or gallery
 * instance, which is looked up at the click.
 */
#include "scene/collection/gallery_dialogs.h"

#include "collection/gallery/slime_gallery.h"
#include "scene/kit/kit.h"
#include "scene/widgets/jars.h"
#include "shell/dialogs/coin_dialogs.h"
#include "shell/dialogs/delete_dialog.h"
#include "widgets/jars/canister_holder.h"

namespace quelmora {

namespace {

// Each dialog made here has a jar with the same name, "CanisterHolder", so a search for one has to
// start from its own panel.
Object& JarDialog(Object& dialogs, std::string name, std::string title, std::string message) {
    Object& panel = Dialog(dialogs, std::move(name), {540, 640}, std::move(title));
    JarHolder(BodyOf(panel), "CanisterHolder", Top(0, 10, 280, 336));
    Label(BodyOf(panel), "Message", BottomBar(0, 76), std::move(message));
    return panel;
}

void BuildDeleteDialog(Object& dialogs) {
    Object& panel = JarDialog(dialogs, "SlimeDeletePanel", "Delete slime?", "It will be gone for good.");
    ClosesDialog(
        DialogAnswers(panel, {"NoButton", Flavors::PLAIN, "heart", "Keep", Hides(panel)},
                      {"YesButton", Flavors::NO, "trash", "Delete", [] { DeleteDialog::Instance().OnDeleteOk(); }}));
    // The jar is looked up once, which works because JarDialog has already built it. From then on,
    // each "opened" signal puts the slime to be deleted into that jar.
    panel.Add<DeleteDialog>().opened.Connect([jar = Handle(panel.DeepChild<CanisterHolder>("CanisterHolder"))](
                                                 const SlimeUIElement& entry) { jar->Set(entry); });
}

void BuildShopDialogs(Object& dialogs) {
    Object& offer = JarDialog(dialogs, "SlimeAvailablePanel", "For sale", "Add it to your shelf?");
    // The button's caption is the price; it is renamed so that it can be found apart from the
    // button, and reads 0 until it is set.
    CaptionOf(DialogButton(offer, "BuyButton", Flavors::GOLD, COIN_ART, "0")).GetObject().name = "PriceText";
    DialogClose(offer, "CloseButton");

    Object& confirmation = Dialog(dialogs, "WantBuyPanel", {540, 340}, "Buy slime");
    Label(BodyOf(confirmation), "Message", Fill(), "Buy this slime with coins?", Theme::HEADING_TEXT);
    ClosesDialog(DialogAnswers(confirmation, {"NoButton", Flavors::NO, "close", "No", Hides(confirmation)},
                               {"YesButton", Flavors::YES, "check", "Buy", [close = Hides(confirmation)] {
                                    // The order counts: the confirmation goes first, and the
                                    // gallery is refreshed after the coin call has returned, so it
                                    // works from the state which that call leaves behind.
                                    close();
                                    CoinDialogs::Instance().LessAmountForGallery();
                                    SlimeGallery::Instance().UpdateSlimeUIElements();
                                }}));

    Object& locked = JarDialog(dialogs, "SlimeLockedPanel", "Not yet", "Collect more coins for this slime.");
    ClosesDialog(DialogButton(locked, "OkButton", Flavors::YES, "check", "OK", Hides(locked)));

    Object& award = JarDialog(dialogs, "SlimeAwardedPanel", "It's yours!", "You'll find it on the shelf.");
    ClosesDialog(DialogButton(award, "OkButton", Flavors::YES, "check", "OK", Hides(award)));
}

}  // namespace

void BuildGalleryDialogs(Object& dialogs) {
    BuildDeleteDialog(dialogs);
    BuildShopDialogs(dialogs);
}

}  // namespace quelmora
