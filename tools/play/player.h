#pragma once

#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "play/commands/commands.h"
#include "play/script_error.h"
#include "scene/game.h"

namespace quelmora {

/// Plays the game by the commands of docs/play-scripts.md. Between calls the game stands still, and its managers can
/// be reached directly. Whatever fails throws a `ScriptError` that names the line.
class Player {
public:
    explicit Player(const DeviceOptions& options = {}, HostedGame::Starter starter = StartGame,
                    std::ostream& output = std::cout);

    /// One command, or several lines of them.
    void Run(std::string_view script, const std::string& name = "script");
    void RunFile(const std::filesystem::path& file);

    /// Quits the game, and throws if it has logged an error that no `expect log` matches.
    void Finish();

    /// Where `include` and `answer pick` look first when the commands come from no file.
    void SetScriptFolder(std::filesystem::path folder) { stage.scriptFolder = std::move(folder); }

    /// Of every frame since the first `frame-times`.
    const std::vector<double>& FrameMilliseconds() const { return stage.game.FrameMilliseconds(); }

    ScriptedDevice& GetDevice() { return stage.game.device; }

private:
    void RunCommand(Arguments args);
    void Include(const std::string& file);
    void At(const std::string& place, const std::function<void()>& work);

    Stage stage;
    Commands commands;
    int includeDepth = 0;
    bool hasPlayed = false;
};

}  // namespace quelmora
