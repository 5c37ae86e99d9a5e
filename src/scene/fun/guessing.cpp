/*
 * Builds the guessing game's interface: a choice of two colours, a stirring page with a progress
 * bar, a tray for each verdict and a dialog for leaving. The page and the close button go in the
 * safe area, while the trays and the dialog are children of the whole panel. GuessingGame is added
 * to the slime after all of them, and the handlers reach it through its instance when pressed.
 */
#include "scene/fun/fun_area.h"

#include "engine/ui/controls/button.h"
#include "fun/guessing/guessing_game.h"
#include "scene/fun/fun_kit.h"
#include "scene/widgets/stir_panels.h"
#include "shell/sound/audio_manager.h"

namespace quelmora {

namespace {

// In the order of their hues, so that the two on offer are never neighbours.
constexpr std::pair<const char*, Color> PALETTE[] = {{"Red", FunPaints::RED},
                                                     {"Orange", FunPaints::ORANGE},
                                                     {"Yellow", FunPaints::YELLOW},
                                                     {"Green", FunPaints::GREEN},
                                                     {"Turquoise", FunPaints::TURQUOISE},
                                                     {"Blue", FunPaints::BLUE},
                                                     {"Purple", FunPaints::PURPLE},
                                                     {"Pink", FunPaints::PINK}};

// Called inside the handlers rather than while building, since the game is added only at the end
// of BuildGuessing.
GuessingGame& Game() { return GuessingGame::Instance(); }

void BuildChoice(Object& panel) {
    Object& tray = ChoiceTray(panel, "GuessColorStartPanel", "Question", "Which color is hiding?");
    Object& colors = Row(tray, "GuessColors", BottomBar(24, 186), 40);
    // Both choices start with an empty text, an untinted drop and no click handler. Only their
    // names and places are settled here.
    for (const char* name : {"GuessColor1", "GuessColor2"}) {
        Object& button = Clickable(Card(colors, name, Sized(210, 186), WHITE));
        Picture(button, "Color", Top(0, 10, 120, 120), "elements/drop");
        Picture(button, "Bevel", Top(0, 10, 120, 120), "elements/drop_gloss");
        Label(button, "Text", BottomBar(6, 50, 8), "");
    }
}

void BuildStirPage(Object& safeArea) {
    Object& page = FadeIn(Node(safeArea, "StirSlimePanel", Bottom(0, 70, 600, 160)));
    Headline(page, "Title", TopBar(0, 72), "Stir to find out!");
    ProgressBar(page, "ProgressSlider", BottomRight(30, 14, 440, 48), Theme::PINK);
    // A white disc lies behind the drop, so that a drop of any colour stands out from the slime.
    Picture(Shape(page, "Pick", BottomLeft(20, -6, 88, 88), WHITE, FULLY_ROUND), "GuessedColor", Fill(10),
            "elements/drop");
}

// Both outcomes share this layout and differ in title, art, message and sound. Done ends the guess
// in the same way for either.
void BuildVerdict(Object& panel, std::string name, std::string title, std::string_view art, std::string message,
                  std::string_view sound) {
    Object& tray = ChoiceTray(panel, std::move(name), "Verdict", std::move(title));
    Object& line = Row(tray, "Line", TopBar(84, 84));
    // The lambda keeps a view, not the characters, so `sound` must outlive the animator. Both
    // callers pass string literals, which last as long as the program.
    line.Add<Animator>().State("Announce").At(0, [sound] { PlaySound(sound); });
    Pulse(Picture(line, "Art", Sized(84, 84), art));
    Label(line, "Message", Sized(340, 80), std::move(message));
    Pill(tray, "GuessDoneButton", Bottom(0, 26, 300, Theme::BUTTON_HEIGHT), Flavors::YES, "check", "Done",
         [] { Game().OnGuessDone(); });
}

void BuildCancel(Object& panel, Object& safeArea) {
    // The button is made without a handler because its handler needs the dialog, which is built
    // next.
    Object& button = CloseButton(safeArea, "GuessCloseButton");
    Object& dialog = Dialog(panel, "GuessCancelPanel", {540, 340}, "Leave the game?");
    Label(BodyOf(dialog), "Message", Fill(), "Another guess is waiting whenever you come back.");
    DialogAnswers(dialog, {"NoButton", Flavors::YES, "play", "Stay", Hides(dialog)},
                  {"YesButton", Flavors::NO, "exit", "Leave", [] { Game().OnGuessCancel(); }});
    // The game is told of the request before the dialog opens. Leaving itself happens only through
    // the Yes button; No just hides the dialog again.
    button.Get<Button>().clicked.Connect([dialog = Handle(dialog)] {
        GuessingGame::GuessCancelRequest();
        dialog->SetActive(true);
    });
}

}  // namespace

void BuildGuessing(const Stage& stage) {
    Object& panel = Node(stage.screens, "GuessPanel");
    Object& options = Node(panel, "GuessColorOptions");
    // These have no size, so they cover nothing on the screen. They serve as a list of named
    // colours, and their order as children is that of the palette.
    for (const auto& [name, color] : PALETTE) Shape(options, name, Sized(0, 0), color);

    Object& safeArea = SafeArea(panel);
    BuildChoice(panel);
    BuildStirPage(safeArea);
    BuildVerdict(panel, "GuessCorrectPanel", "You guessed it!", COIN_ART, "Your prize is waiting.", "LevelWin");
    BuildVerdict(panel, "GuessWrongPanel", "Not this time!", "brand/mascot", "It was the other one. Have another go!",
                 "LevelLose");
    BuildCancel(panel, safeArea);
    stage.slime.Add<GuessingGame>();
}

}  // namespace quelmora
