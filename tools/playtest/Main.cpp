/*
 * Parses the command line into session options, then plays a script from a file or standard input
 * in a single Session, line by line. The script's first line may add options of its own. A failure
 * while playing is printed with the script's name and line number, and one before that is printed
 * by main; both give exit code 1.
 */
#include "engine/core/Strings.h"
#include "playtest/Command.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

namespace playtest {
namespace {

using namespace engine;

std::string CommandHelp() {
    std::string help = "Commands, one to a line:\n";
    // The map is sorted by name, so the help is alphabetical.
    for (const auto& [name, command] : Command::All())
        help += fmt::format("  {0:<33} {1}\n", command->Usage, command->Help);
    return help;
}

DateTime ParseTime(const std::string& text) {
    if (const auto time = DateTime::ParseIso(text))
        return *time;
    Fail("'{0}' is not a time like 2027-01-04T12:00:00Z", text);
}

Vector2 ParseSize(const std::string& text) {
    const auto sides = strings::Split(text, 'x');
    // A side that is not a number becomes 0 and fails the check below. The count is checked as
    // well, because "1080" alone gives 1080 for both front and back.
    const Vector2 size(strings::ParseInteger(sides.front()).value_or(0),
                       strings::ParseInteger(sides.back()).value_or(0));
    if (sides.size() != 2 || size.x <= 0 || size.y <= 0)
        Fail("'{0}' is not a size like 1080x2340", text);
    return size;
}

// Binds by reference, so `options` must outlive the parse. Play calls this a second time on its
// own copy, where options given in the script replace those of the command line and the rest keep
// their values.
void AddOptions(CLI::App& commandLine, SessionOptions& options) {
    commandLine.add_option("--seed", options.Seed, "The seed of the game's random source");
    commandLine.add_option_function<std::string>(
        "--now", [&](const std::string& text) { options.Now = ParseTime(text); }, "The time at the start");
    commandLine.add_option_function<std::string>(
        "--size", [&](const std::string& text) { options.ScreenSize = ParseSize(text); }, "The screen, as WxH");
    commandLine.add_option("--data-dir", options.Host.DataDirectory,
                           "Where progress is kept; by default a fresh temporary directory");
    commandLine.add_option("--assets", options.Host.Assets, "The folder of assets");
    commandLine.add_option("--settings", options.Host.SettingsFile, "A file of service addresses and keys");
    commandLine.add_flag("--debug", options.Host.IsDebug, "Turn on the cheats and validators");
    // The leading "!" makes the flag store false, so giving --no-game clears StartsGame.
    commandLine.add_flag("!--no-game", options.StartsGame, "Leave the stage empty, for 'preview'");
}

/// Lines are run as they arrive, so a script on standard input may be written while it runs.
int Play(std::istream& script, const std::string& name, SessionOptions options) {
    int number = 1;
    std::string line;
    try {
        // The first line is read ahead because its options must be known before the Session is
        // constructed.
        std::getline(script, line);
        if (line.starts_with("#!")) {
            CLI::App firstLine;
            AddOptions(firstLine, options);
            firstLine.parse(line.substr(2));
        }
        Session game(options);
        // The line already read runs first; a "#!" line starts with "#", so RunLine skips it. A
        // last line without a line break still runs, since the stream fails only on the read after
        // it.
        for (; script; std::getline(script, line), ++number) {
            Command::RunLine(game, line);
            std::fflush(stdout);
        }
        // A failure in Quit is then reported under this text and not under a script line.
        line = "(quitting)";
        game.Quit();
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{0}:{1}: {2}\n  {3}\n", name, number, line, failure.what());
        return 1;
    }
}

int Run(int argumentCount, char** arguments) {
    SessionOptions options;
    std::string script;
    bool isVerbose = false;
    CLI::App commandLine("Plays the real game from a script, on a virtual clock and with no display");
    AddOptions(commandLine, options);
    commandLine.add_flag("--verbose", isVerbose, "Print the whole log, not only warnings and errors");
    commandLine.add_option("script", script, "A file, or - for standard input")->required();
    commandLine.footer(CommandHelp());
    // On --help or a bad option this macro returns from Run with the parser's own exit code.
    CLI11_PARSE(commandLine, argumentCount, arguments);

    // Kept in a local so that it lasts until Play has returned.
    const Subscription printing = Log::Written().Subscribe([&](const LogEntry& entry) {
        if (isVerbose || entry.Level != LogLevel::Info)
            fmt::print(stderr, "log: {0}\n", entry.Message);
    });
    if (script == "-")
        return Play(std::cin, script, options);
    std::ifstream file(script);
    if (!file)
        Fail("Cannot read '{0}'", script);
    return Play(file, script, options);
}

} // namespace
} // namespace playtest

int main(int argumentCount, char** arguments) {
    try {
        return playtest::Run(argumentCount, arguments);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
}
