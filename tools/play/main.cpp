/*
 * Reads the command line into the device's options and runs one script through a `Player`. A
 * standard exception on the way is printed to the error stream and gives exit code 1.
 */
#include <iostream>
#include <iterator>
#include <utility>

#include <CLI/CLI.hpp>

#include "play/player.h"

int main(int argc, char** argv) {
    using namespace quelmora;

    DeviceOptions options;
    // Begins with the options' own size, which stands when `--size` isn't given.
    std::vector<int> size{options.screenSize.x, options.screenSize.y};
    std::string script;
    bool isVerbose = false;

    CLI::App app("Plays Quelmora by a script, with no window and on a virtual clock.");
    app.add_option("--data", options.dataFolder, "The persistent folder; by default a new temporary one");
    // Splits 540x1080 at the x into two values and takes no more, so a script name that follows
    // isn't read as part of the size.
    app.add_option("--size", size, "The screen in pixels, such as 540x1080")
        ->delimiter('x')
        ->expected(2)
        ->allow_extra_args(false)
        ->check(CLI::Range(16, 8192));
    app.add_option("--seed", options.seed, "The same seed repeats a run exactly");
    app.add_flag("--developer", options.isDeveloper, "Switches the developer tools on");
    app.add_flag("--verbose", isVerbose, "Prints the whole log");
    app.add_option("script", script, "The script, or - for standard input")->required();
    // Returns from `main` by itself, for instance after `--help` or a bad option.
    CLI11_PARSE(app, argc, argv);

    options.screenSize = {size[0], size[1]};
    if (isVerbose) Log::SetConsoleLevel(LogLevel::Info);
    try {
        Player player(options);
        if (script == "-") {
            player.Run(std::string(std::istreambuf_iterator<char>(std::cin), {}), "standard input");
        } else {
            player.RunFile(script);
        }
        // Belongs inside the `try`, since it throws when the game has logged unexpected errors.
        player.Finish();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
