/*
 * Reads a script line by line, finds each command in a table and runs it on the stage. Work goes
 * through `At`, which notes the place for the log and puts it in front of a failure, so an error
 * in an included file names the including line too. `Finish` comes last: it stops the game and
 * reports the logged errors that nothing expected.
 */
#include "play/player.h"

#include <fstream>
#include <sstream>

namespace quelmora {

namespace {

/// Sets a variable until the end of the scope.
template <class Value>
class Scoped {
public:
    Scoped(Value& variable, Value value) : variable(variable), before(std::exchange(variable, std::move(value))) {}
    // Also runs when an exception leaves the scope, so a failed include can't leave a wrong folder
    // or depth behind.
    ~Scoped() { variable = std::move(before); }

private:
    Value& variable;
    Value before;
};

}  // namespace

Player::Player(const DeviceOptions& options, HostedGame::Starter starter, std::ostream& output)
    : stage(options, std::move(starter), output) {
    for (Commands group : {PlayingCommands(), DeviceCommands(), ExpectCommands(), ReportCommands()}) {
        commands.merge(group);
    }
    // Including doesn't start the game by itself; the commands in the file do so if they need it.
    commands["include"] = {[this](Stage&, Arguments& args) { Include(args.Rest()); }, false};
}

void Player::Run(std::string_view script, const std::string& name) {
    std::istringstream lines{std::string(script)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        const std::string command = Arguments(line).Verbatim();
        if (command.empty() || command.starts_with('#')) continue;
        At(fmt::format("{}: line {}: {}", name, number, command), [&] { RunCommand(Arguments(command)); });
    }
    // `restart` waits to see whether a link or a notification is what starts the game again.
    if (hasPlayed && includeDepth == 0) At(stage.log.place, [this] { stage.game.Start(); });
}

void Player::RunFile(const std::filesystem::path& file) {
    std::ifstream stream(file);
    // Opening a directory as a stream succeeds on some systems, hence the second test.
    if (!stream || is_directory(file)) Fail("cannot read {}", file.string());
    const Scoped folder(stage.scriptFolder, file.parent_path());
    Run(std::string(std::istreambuf_iterator<char>(stream), {}), file.string());
}

void Player::Finish() {
    // Goes first, so that errors logged while quitting are reported as well.
    At("while quitting", [this] { stage.game.Stop(); });
    std::string report;
    for (const LogWatch::Entry& error : stage.log.UnexpectedErrors()) {
        report +=
            fmt::format("{}{}: the game logged an error: {}", report.empty() ? "" : "\n", error.place, error.message);
    }
    if (!report.empty()) throw ScriptError(report);
}

void Player::RunCommand(Arguments args) {
    std::string name = args.Word();
    // Given `a b c`, this looks up `a`, and only if that is unknown `a b`, leaving `c` as the
    // argument. A one-word command therefore hides longer ones that begin with it.
    if (!commands.contains(name) && !args.IsEmpty()) name += " " + args.Word();
    const auto command = commands.find(name);
    if (command == commands.end()) Fail("unknown command");

    if (command->second.startsGame) stage.game.Start();
    // Stays set when a later command stops the game, so that `Run` starts it again at the end.
    hasPlayed |= stage.game.IsStarted();
    command->second.run(stage, args);
    if (!args.IsEmpty()) Fail("\"{}\" is left over", args.Verbatim());
}

void Player::Include(const std::string& file) {
    constexpr int DEEPEST = 16;
    // Sixteen nested includes pass and the seventeenth fails.
    if (includeDepth == DEEPEST) Fail("the includes go round in a circle");
    const Scoped depth(includeDepth, includeDepth + 1);
    RunFile(stage.Locate(file));
}

// An exception in the game is reported first: it is the likely reason for whatever failed after it.
void Player::At(const std::string& place, const std::function<void()>& work) {
    // The copy matters: a nested `At` overwrites `stage.log.place`, and `place` may refer to that
    // very string.
    const std::string where = stage.log.place = place;
    std::optional<std::string> failure;
    try {
        work();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // Taking the exception also clears it, so the next command isn't blamed for it.
    if (const auto exception = stage.log.TakeException()) failure = "an exception reached the main loop: " + *exception;
    if (failure) Fail("{}: {}", where, *failure);
}

}  // namespace quelmora
