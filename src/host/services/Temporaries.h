#pragma once

// Rule 5 of how a save is kept safe: "Every write goes through a temporary that then takes the file's place." Here the
// temporaries are named, made and held by their writer, and those that a cut-short write left are removed, but never
// by a start that stops (rule 4), as one may hold the only readable copy.

#include "host/services/FileError.h"

#include <filesystem>
#include <string>
#include <vector>

namespace host {

/// The name that `WriteFileAtomically` gives its temporary on this machine, ending in the six letters that make it
/// unique: the file's name, "tmp-", the machine's name, "-" and "XXXXXX".
std::string TemporaryNameOf(const std::filesystem::path& file);

/// A new temporary beside `file`, which its writer holds locked while it lives, named in `name`. The lock goes with
/// the writer, even when it is killed. Throws.
Descriptor CreateLockedTemporary(const std::filesystem::path& file, std::string& name);

/// Removes the temporaries of the file that writes cut short left, and those of the copies kept beside it as
/// `<file>.damaged-N` that a keeping cut short left, and only those that no writer can still use: this machine's that
/// no writer holds, and another machine's once they are an hour old. Only names of the form that `TemporaryNameOf`
/// gives are taken for temporaries; any other file beside the saves is the player's. `holdsFolder` says that no other
/// process writes in the file's folder, which makes every temporary there this process's own. Never fails.
void RemoveLeftoverTemporaries(const std::filesystem::path& file, bool holdsFolder);

/// This machine's temporaries of the file that writes cut short left, sorted by name: regular files only, as a write
/// leaves, and none that a writer still holds. Where no copy of a file can be read, one that holds a whole file is a
/// copy too.
std::vector<std::filesystem::path> LeftoverTemporariesOfThisMachine(const std::filesystem::path& file);

} // namespace host
