/*
 * Turns script commands into play: touches, stirring, typing, key presses, waits and going home.
 * PlayingCommands returns the table from command names to functions, and each function gets the
 * Stage it acts on and the Arguments it reads. Gestures go through `stage.hand`, while time and
 * raw events go to `stage.game`. Reading an argument consumes it, so the order of the reads is the
 * order of the words in a script. The code after a Fail counts on it not returning.
 */
#include "engine/scene/scene.h"
#include "engine/ui/controls/text_input.h"
#include "play/commands/commands.h"
#include "play/screen.h"
#include "play/script_error.h"
#include "play/scrolling.h"
#include "play/way_home.h"

namespace quelmora {

namespace {

// Reads x, then y. The braces matter: a braced list is evaluated left to right, while plain
// function arguments may be evaluated in either order.
Vec2 TakePoint(Arguments& args) { return ToPixels({args.Number(), args.Number()}); }

// The condition looks the path up afresh on each call, so it notices objects that appear or vanish
// as the game runs. It owns its path because it is used after this function has returned.
std::function<bool()> Shows(std::string path) {
    return [path = std::move(path)] { return FindShown(path) != nullptr; };
}

void Tap(Stage& stage, Arguments& args) {
    const std::string path = args.Rest();
    // Comes before the lookup, so a paused game is reported even when the path is wrong too.
    if (stage.game.IsPaused()) Fail("the game is paused");
    Object& object = Shown(path);
    if (const auto obstacle = Obstacle(object)) Fail("{} {}", path, *obstacle);
    stage.hand.Tap(ScreenRect(object).Center());
}

void Down(Stage& stage, Arguments& args) {
    // Read in a statement of its own: inside the call below, the point could be read before the
    // id.
    const int id = args.Integer();
    stage.hand.Down(id, TakePoint(args));
}

void Move(Stage& stage, Arguments& args) {
    const int id = args.Integer();
    stage.hand.Move(id, TakePoint(args));
}

void Drag(Stage& stage, Arguments& args) {
    constexpr double USUAL_SECONDS = 0.3;
    const Vec2 from = TakePoint(args);
    const Vec2 to = TakePoint(args);
    // Four numbers, such as `0.1 0.5 0.9 0.5`, give a drag of 0.3 seconds; a fifth one replaces
    // that time.
    stage.hand.Drag(from, to, args.IsEmpty() ? USUAL_SECONDS : args.Number());
}

void Stir(Stage& stage, Arguments& args) {
    const double seconds = args.Number();
    stage.hand.Stir(seconds, args.IsEmpty() ? 1 : args.Integer());
}

void Type(Stage& stage, Arguments& args) {
    // With text input already on, no tap is made and the text goes to whatever is taking it.
    // Otherwise the first reachable control with a TextInput is tapped first.
    if (!stage.game.device.record.isTextInputOn) {
        const std::vector<Object*> controls = ReachableControls();
        const auto field = std::ranges::find_if(controls, [](const Object* c) { return c->Find<TextInput>(); });
        if (field == controls.end()) Fail("there is no text field to type in");
        stage.hand.Tap(ScreenRect(**field).Center());
    }
    stage.game.Send(TextEvent{args.Rest()});
}

void PressKey(Stage& stage, Arguments& args) {
    static const std::map<std::string, Key> KEYS{{"back", Key::Back},
                                                 {"enter", Key::Enter},
                                                 {"backspace", Key::Backspace},
                                                 {"tab", Key::Tab},
                                                 {"shift", Key::LeftShift},
                                                 {"control", Key::LeftControl},
                                                 {"1", Key::Digit1},
                                                 {"2", Key::Digit2},
                                                 {"3", Key::Digit3},
                                                 {"c", Key::C},
                                                 {"e", Key::E},
                                                 {"i", Key::I},
                                                 {"t", Key::T}};
    const std::string name = args.Word();
    if (!KEYS.contains(name)) Fail("unknown key \"{}\"", name);
    if (args.IsEmpty()) {
        stage.hand.Press(KEYS.at(name));
    } else {
        // `key shift down` sends a single event with true; the matching false comes only from a
        // later `key shift up`.
        stage.game.Send(KeyEvent{KEYS.at(name), args.Choice({"down", "up"}) == "down"});
    }
}

}  // namespace

Commands PlayingCommands() {
    return {
        {"wait", {[](Stage& stage, Arguments& args) { stage.game.RunFor(args.Number()); }}},
        {"frames", {[](Stage& stage, Arguments& args) { stage.game.RunFrames(args.Integer()); }}},
        {"until shown", {[](Stage& stage, Arguments& args) { stage.game.RunUntil(Shows(args.Rest())); }}},
        {"until hidden", {[](Stage& stage, Arguments& args) { stage.game.RunUntil(std::not_fn(Shows(args.Rest()))); }}},
        {"tap", {Tap}},
        {"down", {Down}},
        {"move", {Move}},
        {"up", {[](Stage& stage, Arguments& args) { stage.hand.Up(args.Integer()); }}},
        {"drag", {Drag}},
        {"scroll-to", {[](Stage& stage, Arguments& args) { ScrollTo(stage.game, args.Rest()); }}},
        {"stir", {Stir}},
        {"stir-until shown", {[](Stage& stage, Arguments& args) { stage.hand.StirUntil(Shows(args.Rest())); }}},
        {"stir-until hidden",
         {[](Stage& stage, Arguments& args) { stage.hand.StirUntil(std::not_fn(Shows(args.Rest()))); }}},
        {"back", {[](Stage& stage, Arguments&) { stage.hand.Press(Key::Back); }}},
        {"key", {PressKey}},
        {"type", {Type}},
        {"go-home", {[](Stage& stage, Arguments&) { GoHome(stage.game, stage.hand); }}},
        {"monkey", {[](Stage& stage, Arguments& args) { stage.monkey.Play(args.Integer()); }}},
    };
}

}  // namespace quelmora
