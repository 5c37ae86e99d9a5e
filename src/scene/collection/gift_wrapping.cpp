/*
 * Builds the screen on which a player colours a gift box, sees it wrapped and sends its link. The
 * cards for the box, the ribbon and the sharing share one place at the bottom, below a box that
 * stands open until its "Wrap" trigger is set. Buttons, swatches and the moment the lid shuts all
 * call GiftCreator, which keeps the flow going and is added last with the plain colours. A busy
 * panel lies over everything else in the safe area.
 */
#include "scene/collection/gift_panels.h"

#include "collection/gifts/gift_creator.h"
#include "scene/collection/gift_box.h"
#include "scene/widgets/jar_animations.h"
#include "shell/fitters/edge_fitter.h"
#include "shell/sound/audio_manager.h"

namespace quelmora {

namespace {

struct NamedColor {
    const char* name;
    std::uint32_t rgb;
};

// The names end up in object names, such as "BoxRed" and "RibbonRed", so renaming a colour renames
// its swatch in both steps. The order here is the order on the card, five to a row.
constexpr NamedColor COLORS[] = {
    {"Red", 0xFF5A68},  {"Orange", 0xFFA04A}, {"Yellow", 0xFFDC4E}, {"Green", 0x8CE05A}, {"Mint", 0x56E6C0},
    {"Blue", 0x58B4FF}, {"Purple", 0xA675FF}, {"Pink", 0xFF8FD0},   {"White", 0xFFFFFF}, {"Black", 0x5A5270},
};
// Handed to GiftCreator when it is added. Neither plain colour is among the swatches.
constexpr Color PLAIN_BOX = Color::Rgb(0xF0CFA4);
constexpr Color PLAIN_RIBBON = Color::Rgb(0xFFF4E4);

GiftCreator& Creator() { return GiftCreator::Instance(); }

// Every step sits on the same bottom edge and differs only in height; it slides in from 260 below.
Object& StepCard(Object& parent, std::string name, std::string title, float height) {
    Object& card = SlideIn(Card(parent, std::move(name), Bottom(0, Theme::MARGIN, 592, height)), {0, -260});
    Label(card, "Prompt", TopBar(14, 52, Theme::MARGIN), std::move(title), Theme::HEADING_TEXT);
    return card;
}

/// Rings the swatch that was tapped last, and none while the step is new.
class SwatchChoice : public Component {
public:
    void Choose(const Object* chosen) const {
        // A ring shows only if its direct parent is the chosen swatch, so it must not be nested
        // deeper. Null matches no ring and clears them all. The search has to find inactive rings
        // too, since they start hidden.
        for (Object* ring : GetObject().FindDeepChildren("Chosen")) ring->SetActive(ring->Parent() == chosen);
    }

private:
    void OnEnable() override { Choose(nullptr); }
};

/// `part` is "Box" or "Ribbon".
void BuildColorStep(Object& parent, const std::string& part, std::string title,
                    void (GiftCreator::*onColor)(const Image&)) {
    constexpr int COLUMNS = 5;
    constexpr float SIZE = 80;
    Object& card = StepCard(parent, part + "ColorPanel", std::move(title), 372);
    const Handle choice = card.Add<SwatchChoice>();
    for (int i = 0; const auto& [name, rgb] : COLORS) {
        // Columns run from -2 to 2 around the middle. Pink, at index 7, gets column 7 % 5 - 2 = 0
        // and row 1, so it lies at x 0 and 74 + 92 = 166 from the top.
        const int column = i % COLUMNS - COLUMNS / 2;
        const int row = i / COLUMNS;
        const auto place = Top(static_cast<float>(column * 106), static_cast<float>(74 + row * 92), SIZE, SIZE);
        Object& swatch = Swatch(card, part + name, place, Color::Rgb(rgb));
        Hidden(Ring(swatch, "Chosen", Fill(-10), Theme::GRAPE, 6));
        // The reference to the swatch holds because the handler belongs to the swatch's own
        // button. The member pointer decides whether the box or the ribbon takes the colour, so
        // one loop serves both steps.
        swatch.Get<Button>().clicked.Connect([&swatch, onColor, choice] {
            choice->Choose(&swatch);
            (Creator().*onColor)(swatch.Get<Image>());
        });
        ++i;
    }
}

Placement StepButton(float x, float width) { return Bottom(x, 20, width, Theme::BUTTON_HEIGHT); }

void BuildSteps(Object& parent) {
    BuildColorStep(parent, "Box", "Pick a box color", &GiftCreator::OnChangeBoxColor);
    // Found by the name that BuildColorStep puts together from its part and "ColorPanel", so the
    // two must change together.
    Pill(parent.DeepChild("BoxColorPanel"), "BoxColorNextButton", StepButton(0, 300), Flavors::YES, "next", "Next",
         [] { Creator().OnChangeBoxColorNext(); });
    BuildColorStep(parent, "Ribbon", "Now pick a ribbon", &GiftCreator::OnChangeRibbonColor);
    Pill(parent.DeepChild("RibbonColorPanel"), "RibbonColorNextButton", StepButton(0, 300), Flavors::YES, "gift",
         "Wrap it!", [] { Creator().OnChangeRibbonColorNext(); });

    Object& done = StepCard(parent, "GiftSharePanel", "All wrapped up!", 290);
    Label(done, "Message", TopBar(70, 96, 40), "A friend who opens your link gets this slime to keep.");
    // Send spans -272 to 40 and Done 56 to 272, which leaves 16 between them and 24 to either side
    // of the card.
    Pill(done, "GiftSendButton", StepButton(-116, 312), Flavors::SKY, "send", "Send link",
         [] { Creator().SendGift(); });
    Pill(done, "GiftDoneButton", StepButton(164, 216), Flavors::YES, "check", "Done", [] { Creator().OnCancel(); });
}

// The jar peeks out of the open box until the colours are picked; then it dives in and the lid slams shut.
void AnimateWrapping(Object& gift, Object& confetti) {
    constexpr Vec2 JAR_OUT{0, 196};
    constexpr Vec2 LID_UP{36, 250};
    constexpr float LID_TILT = -12;
    constexpr float SHUT = 0.7f;
    auto& animator = gift.Add<Animator>();

    AnimationState& open = animator.State("Open").Loop();
    // A single key holds its value, so the jar stays out and slightly enlarged while only the lid
    // bobs, 14 up and back every 2.2.
    open.On("BoxContents").Move({{0, JAR_OUT}}).Scale({{0, 1.15}});
    open.On("BoxLid").Move({{0, LID_UP}, {1.1, LID_UP + Vec2(0, 14)}, {2.2, LID_UP}}).Turn({{0, LID_TILT}});

    AnimationState& wrap = animator.Triggered("Wrap").Then("Wrapped");
    wrap.Stretch({{SHUT, {1, 1}}, {0.78, {1.14, 0.84}}, {0.95, {0.94, 1.08}}, {1.15, {1, 1}}});
    // Ends 90 up, which is where "Wrapped" begins its hovering, so the box doesn't jump between
    // the two states.
    wrap.Move({{0.78, {0, 0}}, {1.15, {0, 90}, Ease::BackOut}});
    // Starts from the pose that "Open" holds. The jar is inside by 0.4, well before the lid lands
    // at 0.7; if these times change, the jar must still arrive first.
    wrap.On("BoxContents").Move({{0, JAR_OUT}, {0.4, {0, 0}, Ease::QuadIn}}).Scale({{0, 1.15}, {0.4, 1}});
    wrap.On("BoxLid").Move({{0.35, LID_UP}, {SHUT, {0, 0}, Ease::QuadIn}}).Turn({{0.35, LID_TILT}, {SHUT, 0}});
    // Runs when the lid lands, not when the state ends: the box still bounces and rises until 1.15
    // after GiftCreator has been told.
    wrap.At(SHUT, [&confetti] {
        PlaySound("JarDrop");
        BurstFrom(confetti);
        Creator().OnBoxShut();
    });

    animator.State("Wrapped").Move({{0, {0, 90}}, {1, {0, 104}}, {2, {0, 90}}}).Loop();
}

// A share service that never answers must not trap the player.
void BuildBusyPanel(Object& panel, const Placement& closeCorner) {
    constexpr float PATIENCE = 8;
    constexpr float FOR_GOOD = 1e6f;
    Object& busy = Scrim(panel, "GiftCreateBusyPanel", CLEAR);
    Spin(Icon(busy, "Spinner", Bottom(0, 200, 96, 96), "sparkle", Theme::GRAPE), 1.5f);
    Label(busy, "Message", BottomBar(120, 60), "Sending your gift...", Theme::HEADING_TEXT);
    Hidden(RoundButton(busy, "BusyCloseBtn", closeCorner, Flavors::NO, "close", [] { Creator().OnCancel(); }));
    // The way out appears after 8 of waiting. The far end of the range is so large that the button
    // in effect stays until the panel goes.
    busy.Add<Animator>().State("Wait").On("BusyCloseBtn").ShowBetween(PATIENCE, FOR_GOOD);
}

}  // namespace

void BuildGiftWrapping(const Stage& stage) {
    Object& panel = Backdrop(stage.overlays, "GiftCreatePanel", Theme::BLUSH);
    Object& safeArea = Node(panel, "SafeArea");
    safeArea.Add<ResizeBySafeAreaTop>(true, false);

    GiftHalo(safeArea, Center(0, 130, 560, 560));
    Object& gift = GiftBox(safeArea, "Gift", Center(0, 46, GIFT_BOX_SIZE.x, GIFT_BOX_SIZE.y));
    PackJar(gift);
    AnimateWrapping(gift, Node(safeArea, "Confetti", Center(0, 200, 0, 0)));
    BuildSteps(safeArea);

    // Both close buttons use this corner, so the one that appears on the busy panel is where the
    // player has already seen the other.
    const Placement closeCorner = TopLeft(Theme::MARGIN, Theme::MARGIN, Theme::TOUCH_SIZE, Theme::TOUCH_SIZE);
    RoundButton(safeArea, "CloseGiftCreateBtn", closeCorner, Flavors::NO, "close", [] { Creator().OnCancel(); });
    BuildBusyPanel(safeArea, closeCorner);
    stage.slime.Add<GiftCreator>(PLAIN_BOX, PLAIN_RIBBON);
}

}  // namespace quelmora
