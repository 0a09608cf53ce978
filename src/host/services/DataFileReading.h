#pragma once

// Rule 3 of how a save is kept safe: "A copy is outside input. Its size, shape and time are judged against what the
// installation knows, never trusted." Every data file is read here, and a file that is no regular file, or larger than
// any save, is never read or waited on.

#include "host/services/FileError.h"

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace host {

/// No data file of the game comes near this size, not even a progress of 100,000 entries. The tree of a JSON text takes
/// up to some forty times the text's size, so that even a file of this size, of the costliest shape, starts the game
/// within a few seconds and well within a gigabyte of memory.
constexpr uintmax_t LargestDataFile = uintmax_t{16} << 20;

/// None when there is no such file; throws when there is one that cannot be read, `UnreadableFileError` when it is one
/// that is never read.
std::optional<std::string> ReadFileIfExists(const std::filesystem::path& file);

/// The text of a data file that `parse` accepts, for a file whose damage only its reader can see: `parse` throws on a
/// text that it cannot read. None when there is no file, or when it is damaged, which `isDamaged` then says; a file
/// that is no regular file counts as damaged, and is logged. Throws a `FileError` when the file cannot be read at all.
std::optional<std::string> ReadDataFile(const std::filesystem::path& file,
                                        const std::function<void(const std::string&)>& parse, bool& isDamaged);

/// Refuses what was opened unless it is a regular file, such as a pipe or a device of the file's name.
struct stat RequireRegularFile(const Descriptor& opened, std::string_view action, const std::filesystem::path& file);

} // namespace host
