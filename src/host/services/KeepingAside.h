#pragma once

// Rule 1 of how a save is kept safe: "Nothing is written over unkept." A copy that may hold a game is kept as
// `<file>.damaged-N` before anything takes its place. Which copies are kept, and which give way, `KeptCopies` alone
// decides, as rule 2 asks.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace host {

/// Keeps a damaged file as `KeepAsDamaged` does: the name it is kept under, or none, with the reason in `error`. A link
/// whose target held `text` stays a link, and that text is kept as a plain copy; anything else is renamed, and a loop
/// of links so renamed leads to itself. Whether it needs keeping at all, its caller asks `KeptCopies`.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file,
                                               const std::optional<std::string>& text, std::error_code& error);

/// Keeps the file as `KeepAsDamaged` does, without taking it from its name: a second name for the very file, or for
/// the file that a link leads to, so that what a writer still adds to it is kept too. None, with nothing changed, where
/// the file system gives no second name, as across two file systems, or where it is no regular file.
std::optional<std::filesystem::path> KeepUnderSecondName(const std::filesystem::path& file);

/// What `KeepAsDamaged` keeps, and how it comes to its name.
struct CopyToKeep {
    enum class Kind {
        /// A second name for the very file `From`, which keeps its own, so that what a writer still adds is kept too.
        SecondName,
        /// The file `From` itself, whatever it is, which leaves its own name.
        Moved,
        /// A plain copy of `Text`, written whole before it takes the name.
        Copied,
    };
    Kind By = Kind::Copied;
    std::filesystem::path From;
    std::string_view Text;
};

/// Keeps a copy of `file` as `<file>.damaged-N`: every copy kept beside a file is kept here, whatever it is and however
/// it comes to its name. The name is taken in one step that fails where it exists, a second name (`link`) or a rename
/// that never replaces, and where another keeping took it in the meantime the next number is tried: no copy ever
/// replaces another. A plain copy is written to a temporary of the name, which it holds locked as every writer holds
/// its own, and which then takes the name so. Where the file system can rename only by replacing, the name is first
/// made, empty, as no other keeping takes one that exists, and only that is replaced. None, with the reason in `error`
/// and `From` as it was, where the copy cannot be kept, as a second name across two file systems.
std::optional<std::filesystem::path> KeepAsDamaged(const std::filesystem::path& file, const CopyToKeep& copy,
                                                   std::error_code& error);

} // namespace host
