/*
 * Script commands that act as the device and its user: they pause or stop the game, open links,
 * tap notifications, write settings and choose how the device will answer later requests. A table
 * maps command names to functions that take their arguments from the line and change the stage.
 * Links and notifications are handed to the device before the game is started and resumed, so that
 * they are in place when it runs.
 */
#include "platform/random_source.h"
#include "platform/settings_store.h"
#include "play/commands/commands.h"
#include "play/script_error.h"

namespace quelmora {

namespace {

/// For what may come before the start, or be the way in which the game is started.
Command WithoutStarting(std::function<void(Stage&, Arguments&)> run) { return {std::move(run), false}; }

/// A switch among the device's answers, and the words for its two positions.
Command Answer(bool DeviceAnswers::*answer, std::string_view yes, std::string_view no) {
    // The capture copies the views and not their text, so the words must outlive the command; the
    // table passes literals.
    return WithoutStarting([=](Stage& stage, Arguments& args) {
        stage.game.device.answers.*answer = args.Choice({yes, no}) == yes;
    });
}

void Pause(Stage& stage, Arguments&) {
    stage.game.SetPaused(true);
    stage.hand.Forget();
}

// Only stops the game and leaves the arguments unread, so OpenLink and TapNotification can call it
// first and start the game themselves.
void Restart(Stage& stage, Arguments&) {
    stage.game.Stop();
    stage.hand.Forget();
}

void OpenLink(Stage& stage, Arguments& args) {
    if (stage.game.HasQuit()) Restart(stage, args);
    stage.game.device.Push(LinkEvent{args.Rest()});
    stage.game.Start();
    stage.game.SetPaused(false);
    stage.game.RunFrame();
}

/// Stands in for a notification that an earlier process scheduled; its type follows from its identifier's range.
NotificationData NotificationFromBefore(int id) {
    constexpr int RANGE_SIZE = 100'000;
    const std::map<int, std::string> types{{2, "debug"}, {3, "longlock"}, {4, "energy"}, {5, "gacha"}};
    // 400012 falls into range 4, which gives the type "energy" and the param "12"; an identifier
    // from an unlisted range gets an empty type.
    const auto type = types.find(id / RANGE_SIZE);
    return {{"id", std::to_string(id)},
            {"type", type == types.end() ? "" : type->second},
            {"param", std::to_string(id % RANGE_SIZE)},
            {"source", "local"},
            {"uniqueID", std::to_string(Device().random->Next())}};
}

void TapNotification(Stage& stage, Arguments& args) {
    // Read before anything changes, so a malformed identifier leaves the game as it was.
    const int id = args.Integer();
    if (stage.game.HasQuit()) Restart(stage, args);
    if (stage.game.IsStarted()) Pause(stage, args);  // the player has left the game to tap it

    ScriptedDevice& device = stage.game.device;
    // If the device turns the tap down, a made-up notification takes its place, so a script can
    // tap one that this run never scheduled.
    if (!device.TapNotification(id)) device.answers.tappedNotification = NotificationFromBefore(id);
    stage.game.Start();
    stage.game.SetPaused(false);
}

void SetInt(Stage&, Arguments& args) {
    // The value comes off the end first, so the key may hold blanks: High Score 5 sets "High
    // Score" to 5. Within a single call the order of the two reads would not be fixed.
    const int value = args.Last().Integer();
    Settings().SetInt(args.Rest(), value);
}

void SetFloat(Stage&, Arguments& args) {
    const auto value = static_cast<float>(args.Last().Number());
    Settings().SetFloat(args.Rest(), value);
}

void SetText(Stage&, Arguments& args) {
    // Here the key comes first and is one word, in quotes if it holds blanks. The text may be
    // missing, which stores an empty string.
    const std::string key = args.Word();
    Settings().SetString(key, args.RestOrNothing());
}

void SetRemote(Stage& stage, Arguments& args) {
    const std::string key = args.Word();
    // Verbatim keeps surrounding quotes, which the other readers would strip from the value.
    stage.game.device.SetRemote(key, args.Verbatim());
}

void AnswerPick(Stage& stage, Arguments& args) {
    const std::string file = args.Rest();
    // The word cancel gives an empty path. A file of that name can still be picked as ./cancel.
    stage.game.device.answers.pickedPath = file == "cancel" ? "" : stage.Locate(file).string();
}

void AnswerShare(Stage& stage, Arguments& args) {
    const bool isShared = args.Choice({"shared", "cancelled"}) == "shared";
    // A fresh DeviceAnswers supplies the default result, which undoes an earlier "cancelled".
    stage.game.device.answers.shareResult = isShared ? DeviceAnswers().shareResult : ShareResult();
}

void AnswerWallpaper(Stage& stage, Arguments& args) {
    const std::string answer = args.Choice({"success", "failure", "unsupported"});
    // Three words set two flags: "failure" is supported but doesn't succeed, and "unsupported"
    // clears both.
    stage.game.device.answers.supportsWallpaper = answer != "unsupported";
    stage.game.device.answers.setsWallpaper = answer == "success";
}

/// `answer disk` and `answer settings`.
Command AnswerFault(std::optional<FileFault> DeviceAnswers::*fault) {
    return WithoutStarting([=](Stage& stage, Arguments& args) {
        // The word stands before the number in the script, as in "answer disk fail 3", but after
        // it in FileFault, so it is read in a statement of its own.
        const auto effect =
            args.Choice({"fail", "kill"}) == "fail" ? FileFault::Effect::Fail : FileFault::Effect::KillProcess;
        stage.game.device.answers.*fault = FileFault{args.Integer(), effect};
    });
}

}  // namespace

// Entries in plain braces keep startsGame true. The others turn it off through WithoutStarting,
// directly or by way of Answer and AnswerFault.
Commands DeviceCommands() {
    return {
        {"pause", {Pause}},
        {"resume", {[](Stage& stage, Arguments&) { stage.game.SetPaused(false); }}},
        {"restart", {Restart}},
        {"skip", {[](Stage& stage, Arguments& args) { stage.game.device.SkipWallClock(args.Number()); }}},
        {"open-link", WithoutStarting(OpenLink)},
        {"tap-notification", WithoutStarting(TapNotification)},
        {"set-int", WithoutStarting(SetInt)},
        {"set-float", WithoutStarting(SetFloat)},
        {"set-text", WithoutStarting(SetText)},
        {"remote", WithoutStarting(SetRemote)},
        {"answer pick", WithoutStarting(AnswerPick)},
        {"answer share", WithoutStarting(AnswerShare)},
        {"answer wallpaper", WithoutStarting(AnswerWallpaper)},
        {"answer disk", AnswerFault(&DeviceAnswers::fileFault)},
        {"answer settings", AnswerFault(&DeviceAnswers::settingsFault)},
        {"answer permissions", Answer(&DeviceAnswers::grantsPermissions, "granted", "denied")},
        {"answer save", Answer(&DeviceAnswers::savesPhotos, "success", "failure")},
        {"answer network", Answer(&DeviceAnswers::isReachable, "on", "off")},
    };
}

}  // namespace quelmora
