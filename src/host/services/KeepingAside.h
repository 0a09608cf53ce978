#pragma once

// Rule 1 of how a save is kept safe: "Nothing is written over unkept." A copy that may hold a game is kept as
// `<file>.damaged-N` before anything takes its place. Which copies are kept, and which give way, `KeptCopies` alone
// decides, as rule 2 asks.

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace host {

/// Keeps a damaged file under `FreeDamagedName`: the name it is kept under, or none, with the reason in `error`. A link
/// whose target held `text` stays a link, and that text is kept as a plain copy; anything else is renamed, and a loop
/// of links so renamed leads to itself. Whether it needs keeping at all, its caller asks `KeptCopies`.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file,
                                               const std::optional<std::string>& text, std::error_code& error);

/// Keeps the file as `FreeDamagedName` gives, without taking it from its name: a second name for the very file, or for
/// the file that a link leads to, so that what a writer still adds to it is kept too. None, with nothing changed, where
/// the file system gives no second name, as across two file systems, or where it is no regular file.
std::optional<std::filesystem::path> KeepUnderSecondName(const std::filesystem::path& file);

/// The name under which a damaged file is set aside: the first free one of "<file>.damaged-1", "-2" and so on.
std::filesystem::path FreeDamagedName(const std::filesystem::path& file);

} // namespace host
