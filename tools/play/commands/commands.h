#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>

#include "play/arguments.h"
#include "play/hand.h"
#include "play/log_watch.h"
#include "play/monkey.h"

namespace quelmora {

/// What commands act on.
struct Stage {
    Stage(const DeviceOptions& options, HostedGame::Starter starter, std::ostream& output)
        : game(options, std::move(starter)), monkey(game, hand, options.seed), output(output) {}

    /// A file that the script names: beside the script if it is there, else from the working directory.
    std::filesystem::path Locate(const std::filesystem::path& file) const {
        return std::filesystem::absolute(exists(scriptFolder / file) ? scriptFolder / file : file);
    }

    LogWatch log;
    HostedGame game;
    Hand hand{game};
    Monkey monkey;
    std::ostream& output;
    std::filesystem::path scriptFolder;
};

struct Command {
    std::function<void(Stage&, Arguments&)> run;
    bool startsGame = true;
};

/// By name, which is one word or two.
using Commands = std::map<std::string, Command>;

Commands PlayingCommands();
Commands DeviceCommands();
Commands ExpectCommands();
Commands ReportCommands();

}  // namespace quelmora
