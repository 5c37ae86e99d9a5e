/*
 * Reads the command line, sets up the platform and the engine and runs the game, showing a window
 * for an exception that gets this far.
 */
#include <cstdlib>

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "engine/engine.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/desktop/window/problem_window.h"
#include "platform/support/log.h"
#include "scene/game.h"

using namespace quelmora;

int main(int argc, char** argv) try {
    DesktopOptions options;
    CLI::App app("Quelmora: squeeze, make and collect slimes.");
    app.add_option("link", options.link, "A gift link to open");
    app.add_option("--data", options.dataFolder, "Keep progress and config.json here, not in the XDG data folder")
        ->type_name("DIR");
    app.add_flag("--developer", options.isDeveloper, "Turn on the authoring tools and the full log");
    app.add_option("--notification", options.tappedNotification, "Start as if this scheduled notification was tapped")
        ->type_name("ID");
    app.set_version_flag("--version", fmt::format("Quelmora {}", AppVersion()));
    app.footer(
        "The mouse is a finger, and its right button adds a mirrored second one.\n"
        "Escape goes back. Ctrl+V opens a copied gift link.");
    // For --help, --version or wrong arguments this macro returns from main, before a platform is
    // made.
    CLI11_PARSE(app, argc, argv);

    if (options.isDeveloper) Log::SetConsoleLevel(LogLevel::Info);
    // Declared before the engine, the platform is destroyed after it and so outlasts it.
    const auto platform = MakeDesktopPlatform(options);
    Engine engine;
    StartGame(engine);
    engine.Run();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    // This handler belongs to main's own try block, so the platform and the engine are already
    // destroyed here.
    ShowProblem(error.what());
    return EXIT_FAILURE;
}
