#pragma once

#include "playtest/driver/Session.h"

#include <map>

namespace playtest {

/// What follows a command's name on its line. A word with spaces is written in double quotes.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    bool IsEmpty() const { return _rest.empty(); }
    /// Each takes the next word, and throws when there is none.
    std::string Word();
    float Number();
    int Integer();
    /// Takes all that is left, with no need for quotes.
    std::string Rest();
    /// The same, exactly as it is written.
    std::string Verbatim();

private:
    std::string_view _rest;
};

/// A command of play scripts. Defining one at namespace scope in any file of this tool adds it:
///
///     const Command Wait("wait SECONDS", "run for that long", [](Session& game, Arguments& arguments) {...});
struct Command {
    using Handler = void (*)(Session&, Arguments&);

    Command(std::string_view usage, std::string_view help, Handler run);

    /// By name.
    static std::map<std::string_view, const Command*>& All();
    /// Runs one line of a script; a blank line or a comment (#) does nothing.
    static void RunLine(Session& game, std::string_view line);

    std::string_view Usage;
    std::string_view Help;
    Handler Run;
};

} // namespace playtest
