/*
 * Commands that print or check what is on the screen and in the stored progress. The checks poll
 * for up to Patience seconds and fail only when the time runs out. Those on progress read it
 * through Session::StoredProgress at each attempt, so they see what the game has stored and not
 * what it holds in memory.
 */
#include "engine/core/Strings.h"
#include "playtest/Command.h"
#include "playtest/driver/Windows.h"

#include <nlohmann/json.hpp>

namespace playtest {
namespace {

using namespace engine;

/// Screens and saves may lag a little behind the tap that changes them.
constexpr float Patience = 3;

const Command
    Dump("dump", "print the top window, what can be tapped, and every visible text", [](Session&, Arguments&) {
        fmt::print("window: {0}\n", TopWindowName());
        for (const SceneObject* button : Player::Tappable()) {
            const auto* caption = button->GetComponentInChildren<Label>();
            fmt::print("tap: {0}{1}\n", button->Path(), caption ? fmt::format(" \"{0}\"", caption->PlainText()) : "");
        }
        // Line breaks within a label are escaped, so that each text stays on one line of the
        // output.
        for (const Label* label : Player::VisibleLabels())
            fmt::print("text: {0}{1}\n", strings::ReplaceAll(label->PlainText(), "\n", "\\n"),
                       label->Overflows() ? "  (does not fit)" : "");
    });

const Command Shot("shot FILE.png", "save the screen",
                   [](Session&, Arguments& arguments) { Player::SaveScreenshot(arguments.Rest()); });

const Command ExpectText("expect-text TEXT", "check that a visible text contains this",
                         [](Session& game, Arguments& arguments) {
                             const std::string text = arguments.Rest();
                             if (!game.TryWaitUntil([&] { return Player::Sees(text); }, Patience))
                                 Fail("No text on the screen contains '{0}'", text);
                         });

const Command ExpectSave("expect-save /JSON/POINTER VALUE", "check the stored progress",
                         [](Session& game, Arguments& arguments) {
                             const Json::json_pointer pointer(arguments.Word());
                             const std::string text = arguments.Verbatim();
                             // A value that parses as JSON is compared as JSON, and anything else
                             // as a plain string. So 12 means the number and Wren the string,
                             // while the string 12 has to be given in its own quotes.
                             const Json expected = Json::accept(text) ? Json::parse(text) : Json(text);
                             // Declared outside the lambda so that the message of a failure can
                             // show what the last attempt found.
                             std::optional<Json> found;
                             const auto matches = [&] {
                                 // With exceptions off, text that isn't valid JSON gives a
                                 // discarded value. That never matches, so the wait simply tries
                                 // again.
                                 const Json progress = Json::parse(Session::StoredProgress(), nullptr, false);
                                 found =
                                     progress.contains(pointer) ? std::optional(progress.at(pointer)) : std::nullopt;
                                 return found && *found == expected;
                             };
                             if (!game.TryWaitUntil(matches, Patience))
                                 Fail("The stored progress has {0} there", found ? found->dump() : "nothing");
                         });

/// It outlives a restart of the game.
std::string markedProgress;

// Needed before expect-save-rose, which parses the marked text and throws if it isn't valid JSON.
const Command MarkSave("mark-save", "remember the stored progress, for expect-save-rose",
                       [](Session&, Arguments&) { markedProgress = Session::StoredProgress(); });

const Command ExpectSaveRose(
    "expect-save-rose /JSON/POINTER", "check that a stored number has risen since mark-save",
    [](Session& game, Arguments& arguments) {
        const Json::json_pointer pointer(arguments.Word());
        // A missing number counts as 0, so a counter that first appears with a value of 3 has
        // risen. The default also makes the comparison one of doubles.
        const auto read = [&](const std::string& progress) { return Json::parse(progress).value(pointer, 0.0); };
        if (!game.TryWaitUntil([&] { return read(Session::StoredProgress()) > read(markedProgress); }, Patience))
            Fail("It was {0} and is {1}", read(markedProgress), read(Session::StoredProgress()));
    });

const Command PrintSave("print-save", "print the stored progress on one line", [](Session&, Arguments&) {
    const std::string progress = Session::StoredProgress();
    // Parsing and dumping again removes any line breaks between the values. Text that doesn't
    // parse is printed as it is, so that a broken save can still be looked at.
    fmt::print("{0}\n", Json::accept(progress) ? Json::parse(progress).dump() : progress);
});

} // namespace

} // namespace playtest
