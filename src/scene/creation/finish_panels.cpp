/*
 * Builds the last steps of creation: choosing a jar, naming the slime, and the celebration at the
 * end. Each step is a hidden full-screen panel that fades in. Their controls report to
 * SlimeCreator or its FinishPanels at the time of the click, since both come into being after
 * these panels. JarButton makes a single entry for the jar list on request.
 */
#include "creation/slime_creator.h"
#include "engine/ui/controls/text_input.h"
#include "scene/creation/creation_scene.h"
#include "scene/kit/kit.h"
#include "scene/kit/particles.h"
#include "scene/widgets/jars.h"
#include "widgets/jars/canister_holder.h"

namespace quelmora {

namespace {

FinishPanels& Finish() { return SlimeCreator::Instance().finishPanels; }

void BuildJarChoice(Object& createPanel) {
    Object& panel = FadeIn(Hidden(Backdrop(createPanel, "CreateCanisterPanel")));
    Ribbon(panel, "JarTitle", Center(0, 260, 440, 92), "Choose a jar");
    ContentOf(HorizontalList(panel, "CanisterScrollRect", MiddleBar(0, 320))).name = "CanisterButtons";
}

void BuildLabelPanel(Object& createPanel) {
    constexpr int LONGEST_LABEL = 24;
    Object& panel = FadeIn(Hidden(Backdrop(createPanel, "CreateLabelPanel")));
    Ribbon(panel, "LabelTitle", Center(0, 380, 440, 92), "Give it a name");
    JarHolder(panel, "CreateLabelCanisterHolder", Center(0, 120, 300, 360));
    Label(panel, "DisplayText", Center(0, -100, 520, 56), "", Theme::HEADING_TEXT);

    const Handle input = TextField(panel, "LabelInput", Center(0, -190, 520, 88), "Tap here and type").Get<TextInput>();
    input->characterLimit = LONGEST_LABEL;
    // Each edit is passed on at once, while the final text goes through OnChangeCreateLabel in
    // `complete`.
    input->edited.Connect([](const std::string& label) { Finish().OnChangeLabelText(label); });

    // Hands over the text before completing the step, so that the name is there when the step
    // ends. The text may be empty. `input` is a handle captured by value, because the buttons
    // outlive this function.
    const auto complete = [input] {
        Finish().OnChangeCreateLabel(input->text);
        Finish().OnCreateLabelComplete();
    };
    const Placement place = Center(0, -320, 300, Theme::BUTTON_HEIGHT);
    // Both pills run the same handler and stand in the same place, so only one of them can be in
    // view at a time.
    Pill(panel, "CreateLabelOkButton", place, Flavors::YES, "check", "OK", complete);
    Pill(panel, "CreateLabelSkipButton", place, Flavors::PLAIN, "next", "Skip", complete);
}

void AddConfetti(Object& panel) {
    ParticleEffect& confetti = Particles(panel, "Confetti", "particles/confetti", Top(0, 0, 0, 0));
    confetti.palette = {Theme::MINT, Theme::GOLD, Theme::SKY, Theme::CORAL, Theme::GRAPE};
    confetti.playOnShow = confetti.loop = true;
    // At 9 pieces a second, each living 6 seconds, about 9 * 6 = 54 are in the air once the effect
    // has settled.
    confetti.rate = 9;
    confetti.startLifetime = 6;
    // An emitter 800 wide and without height, at the panel's top edge. The directions lie within
    // 20 degrees of 270, straight down.
    confetti.area = {800, 0};
    confetti.direction = {250, 290};
    confetti.speed = {160, 280};
    confetti.size = {22, 38};
    confetti.tilt = {0, 360};
    confetti.spin = {-200, 200};
}

void BuildDonePanel(Object& createPanel) {
    Object& panel = FadeIn(Hidden(Backdrop(createPanel, "CreateDonePanel", Theme::BLUSH)));
    Spin(Picture(panel, "Rays", Center(0, -10, 900, 900), "creation/rays"), 30);
    AddConfetti(panel);
    PopIn(Ribbon(panel, "DoneTitle", Center(0, 330, 440, 92), "You made it!"), 0.2f);
    JarHolder(panel, "CreateDoneCanisterHolder", Center(0, -10, 400, 480));

    // "FingerPos" below is a child of this button and so moves with its pulse. At 120 right of the
    // middle it lies 190 - 120 = 70 units inside the right edge.
    Object& button = Pill(panel, "CreateDoneButton", Center(0, -390, 380, 108), Flavors::YES, "play", "Play with it",
                          [] { SlimeCreator::Instance().OnCreateDone(); });
    // Above the end of its words, so that a fingertip of full size presses clear of them.
    Node(Pulse(button, 1.04f), "FingerPos", Top(120, 16, 0, 0));
}

}  // namespace

Object& JarButton(Object& parent) {
    // The click passes on the holder itself, so SlimeCreator learns which jar was meant without
    // any index or name.
    const Handle holder = JarHolder(parent, "BasicCanisterButton", Sized(220, 264)).Get<CanisterHolder>();
    return Clickable(holder->GetObject(), [holder] { SlimeCreator::Instance().OnCanisterSelected(*holder); });
}

void BuildFinishPanels(Object& createPanel) {
    BuildJarChoice(createPanel);
    BuildLabelPanel(createPanel);
    BuildDonePanel(createPanel);
}

}  // namespace quelmora
