/*
 * Splits a script line into words and runs the command that the first word names. Commands enter
 * themselves in a shared map as they are constructed; RunLine looks one up, hands it the rest of
 * the line, then checks for logged faults and leftover words.
 */
#include "playtest/Command.h"

#include "engine/core/Strings.h"

namespace playtest {

using namespace engine;

// Holds a view of the caller's text, which must outlive this object.
Arguments::Arguments(std::string_view text) : _rest(strings::Trim(text)) {}

std::string Arguments::Word() {
    if (_rest.empty())
        Fail("An argument is missing");
    const bool isQuoted = _rest.starts_with('"');
    _rest.remove_prefix(isQuoted ? 1 : 0);
    // Given "Big Sword" 3, this takes Big Sword and leaves 3. With no closing quote the word runs
    // to the end of the line.
    const size_t end = _rest.find_first_of(isQuoted ? "\"" : " \t");
    std::string word(_rest.substr(0, end));
    _rest = end == std::string_view::npos ? std::string_view() : strings::Trim(_rest.substr(end + 1));
    return word;
}

float Arguments::Number() {
    const std::string word = Word();
    if (const auto number = strings::ParseReal(word))
        return static_cast<float>(*number);
    Fail("'{0}' is not a number", word);
}

int Arguments::Integer() {
    return math::RoundToInt(Number());
}

std::string Arguments::Rest() {
    // An empty rest goes to Word too, because Word fails on it while Verbatim would return an
    // empty string.
    return _rest.empty() || _rest.starts_with('"') ? Word() : Verbatim();
}

std::string Arguments::Verbatim() {
    return std::string(std::exchange(_rest, {}));
}

Command::Command(std::string_view usage, std::string_view help, Handler run) : Usage(usage), Help(help), Run(run) {
    // "wait SECONDS" is entered as "wait". The key is a view, so the usage text must outlive the
    // map; a later command of the same name replaces the earlier one.
    All()[usage.substr(0, usage.find(' '))] = this;
}

std::map<std::string_view, const Command*>& Command::All() {
    // Being local, the map is created on first use, whatever order the files' global commands are
    // constructed in.
    static std::map<std::string_view, const Command*> commands;
    return commands;
}

void Command::RunLine(Session& game, std::string_view line) {
    Arguments arguments(line);
    if (arguments.IsEmpty() || strings::Trim(line).starts_with('#'))
        return;
    const std::string name = arguments.Word();
    const auto command = All().find(name);
    if (command == All().end())
        Fail("There is no command '{0}'", name);
    command->second->Run(game, arguments);
    // A fault logged by the command is reported ahead of leftover words. Both checks come after
    // the command has taken effect.
    game.ThrowLoggedFault();
    if (!arguments.IsEmpty())
        Fail("Too many arguments for '{0}'", command->second->Usage);
}

} // namespace playtest
