/*
 * Builds the overlay for a gift that has arrived: a dialog that offers it, a backdrop for the time
 * it loads, and the scene in which the box bursts open. The buttons and the opening animation
 * report to GiftReceiver, which is looked up when they fire. That component is added to the
 * slime's object only after the panels stand.
 */
#include "scene/collection/gift_panels.h"

#include "collection/gifts/gift_receiver.h"
#include "scene/collection/gift_box.h"
#include "scene/widgets/jar_animations.h"
#include "shell/hints/finger_panel.h"
#include "shell/screens/housekeeping.h"
#include "shell/sound/audio_manager.h"

namespace quelmora {

namespace {

GiftReceiver& Receiver() { return GiftReceiver::Instance(); }

// Shared by the loading box and the opening box, so the gift stays in place when one scene gives
// way to the other.
Placement OnStage() { return Center(0, -60, GIFT_BOX_SIZE.x, GIFT_BOX_SIZE.y); }

/// Something inside wants out.
Keys<float> Rattle() { return {{0, 0}, {0.08, -7}, {0.2, 7}, {0.32, -6}, {0.44, 5}, {0.55, 0}}; }

void BuildOffer(Object& panel) {
    Object& dialog = Dialog(panel, "DialogPanel", {560, 740}, "A gift for you!");
    // A gift without a label has no label's row, and its box comes down to the middle.
    Object& contents = Column(BodyOf(dialog), "Contents", Fill(), 24);
    Object& stage = Node(contents, "Stage", Sized(420, 420));
    GiftHalo(stage, Top(0, 20, 420, 400));
    Object& box = GiftBox(stage, "WrappedGift", Top(0, 14, GIFT_BOX_SIZE.x, GIFT_BOX_SIZE.y));
    // The shaking ends at 0.55 but the state lasts 2, so the box rests for 1.45 before it shakes
    // again.
    box.Add<Animator>().State("Rattle").Turn(Rattle()).Lasting(2).Loop();
    Label(contents, "GiftLabel", Sized(496, 88), "", Theme::HEADING_TEXT, Theme::BERRY);
    DialogAnswers(dialog, {"CancelGiftButton", Flavors::PLAIN, "close", "Cancel", [] { Receiver().OnCancel(); }},
                  {"OpenGiftButton", Flavors::YES, "gift", "Open", [] { Receiver().OnOpenGiftClick(); }});
}

// All times count from the start of one state. The box rattles until 0.55, is squashed flattest at
// POP, and from there the lid flies off, the jar rises and the front drops away.
void AnimateOpening(Object& gift, Object& confetti) {
    constexpr float POP = 0.7f;
    AnimationState& open = gift.Add<Animator>().State("Open").Turn(Rattle());
    // Wide and low at POP, a little too tall at 0.82, and back to its true shape at 1, which gives
    // the lid's start a recoil.
    open.Stretch({{0.5, {1, 1}}, {POP, {1.15, 0.8}}, {0.82, {0.95, 1.08}}, {1, {1, 1}}});
    open.On("BoxLid").Move({{POP, {0, 0}}, {1.4, {260, 620}, Ease::CubicOut}}).Turn({{POP, 0}, {1.4, -140}});
    open.Fade({{1.05, 1}, {1.4, 0}});
    // The jar is at its highest at 1.1, then sinks to 170 while it grows to 2.3 times its size.
    // The front is gone by 1.4, so it doesn't cover the jar where it settles at 1.7.
    open.On("BoxContents").Move({{POP, {0, 0}}, {1.1, {0, 330}, Ease::CubicOut}, {1.7, {0, 170}}});
    open.Scale({{0.85, 1}, {1.7, 2.3, Ease::BackOut}});
    open.On("BoxFront").Move({{1, {0, 0}}, {1.4, {0, -260}, Ease::QuadIn}}).Fade({{1.1, 1}, {1.4, 0}});
    // Fires as the lid starts to move. The confetti is held by reference, so it must live as long
    // as the gift's animator; both hang under the same panel.
    open.At(POP, [&confetti] {
        PlaySound("GiftOpen");
        BurstFrom(confetti);
        Receiver().OnOpenCan();
    });
}

void BuildOpening(Object& panel) {
    Object& opened = Backdrop(panel, "OpenBoxPanel", Theme::BLUSH);
    GiftHalo(opened, Center(0, 30, 620, 620));
    PopIn(Ribbon(opened, "Title", Center(0, 370, 460, 92), "It's all yours!"), 1.2f);
    Object& gift = GiftBox(opened, "Gift", OnStage());
    PackJar(gift);
    AnimateOpening(gift, Node(opened, "Confetti", Center(0, 60, 0, 0)));
    PopIn(Pill(opened, "CloseGiftButton", Center(0, -400, 340, 100), Flavors::YES, "play", "Play",
               [] { Receiver().OnClose(); }));
}

}  // namespace

void BuildGiftReceipt(const Stage& stage) {
    Object& panel = Node(stage.overlays, "GiftRecievePanel");
    BuildOffer(panel);
    Object& loading = Backdrop(panel, "LoadingPanel", Theme::BLUSH);
    GiftBox(loading, "LoadingGift", OnStage());
    BuildOpening(panel);

    // The finger panel's instance is needed right here, not in a later click, so it has to exist
    // before this builder runs.
    Housekeeping::Instance().Add(panel, Housekeeping::Rule::Hides, FingerPanel::Instance().GetObject());
    stage.slime.Add<GiftReceiver>();
}

}  // namespace quelmora
