/*
 * Reads the command line into the host's options, runs the game in a window and returns the
 * engine's exit status. An exception that leaves the run is printed, shown in a window and turned
 * into status 1.
 */
#include "engine/core/Log.h"
#include "host/FailureWindow.h"
#include "host/GameHost.h"
#include "host/services/Services.h"

#include <CLI/CLI.hpp>

namespace {

int Run(int argumentCount, char** arguments) {
    host::HostOptions options{.IsHeadless = false};
    CLI::App commandLine("Castle Defence");
    commandLine.add_option("--data-dir", options.DataDirectory, "Where progress and preferences are kept");
    commandLine.add_option("--assets", options.Assets, "The folder of assets")->check(CLI::ExistingDirectory);
    commandLine.add_option("--settings", options.SettingsFile, "A file of service addresses and keys")
        ->check(CLI::ExistingFile);
    commandLine.add_flag("--debug", options.IsDebug, "Turn on the cheats, the validators and the full log");
    // Returns from this function by itself when parsing fails or help was asked for.
    CLI11_PARSE(commandLine, argumentCount, arguments);
    if (options.DataDirectory.empty())
        options.DataDirectory = host::DefaultDataDirectory();

    // Made before the host so that messages from its construction are printed, and destroyed after
    // it. Without debug, Info entries are left out.
    const engine::Subscription printing = engine::Log::Written().Subscribe([&](const engine::LogEntry& entry) {
        if (options.IsDebug || entry.Level != engine::LogLevel::Info)
            fmt::print(stderr, "{0}\n", entry.Message);
    });
    host::GameHost game(options);
    game.StartGame();
    game.RunInWindow();
    return game.TheEngine().ExitStatus();
}

} // namespace

int main(int argumentCount, char** arguments) {
    try {
        return Run(argumentCount, arguments);
    } catch (const std::exception& failure) {
        // Printed first, since the window holds the program until the player closes it.
        std::fprintf(stderr, "%s\n", failure.what());
        host::ShowFailureWindow(failure.what());
        return 1;
    }
}
