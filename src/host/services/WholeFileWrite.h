#pragma once

// Rule 5 of how a save is kept safe: "Files are replaced whole, and only regular files. Every write goes through a
// temporary that then takes the file's place. A link stays a link, and the file that it leads to takes the write; a
// pipe, a device or a folder is left as it is."

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace host {

/// Replaces the file, owner-only, so that after any crash it holds either its old content or the new. Throws. A file
/// that is a link stays one: the file that it leads to is replaced, through a temporary beside that one, and a failure
/// then names both.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view content);

/// Whether a copy that holds the text is kept beside already, so that it may go: its writer's caller knows the copies
/// it keeps, and the games that they hold.
using IsKeptAlready = std::function<bool(const std::string& text)>;

/// As `WriteFileAtomically`, for a copy of the progress, which is never written over unkept. The temporary and the
/// file swap places in one step, and what came out goes only if it holds `known`, what this game last read or wrote
/// there (none where it found no file), or `isKept` says that it is kept beside already. Anything else, as a copy that
/// another program put in place while this one wrote, is kept as it ends up, as `<file>.damaged-N`: the name that it
/// is kept under. Where the file system cannot swap two files, it is written as `WriteFileAtomically` writes.
std::optional<std::filesystem::path> WriteFileOverKnown(const std::filesystem::path& file, std::string_view content,
                                                        const std::optional<std::string>& known,
                                                        const IsKeptAlready& isKept);

/// Renames `from` to `to`, which is replaced as `WriteFileAtomically` replaces a file: a link stays one, the file that
/// it leads to takes the place, and nothing but a regular file is ever replaced. Throws, and then leaves both as they
/// are.
void RenameOver(const std::filesystem::path& from, const std::filesystem::path& to);

/// Adds the content at the end of the file, made owner-only where there is none. Throws, `UnreadableFileError` when it
/// is no regular file; it never waits on one.
void AppendToFile(const std::filesystem::path& file, std::string_view content);

/// Writes the whole content at the descriptor. False, with `errno` set, where it cannot, as on a full disk.
bool WriteAll(int descriptor, std::string_view content);

/// Flags of `RenameWith`: the rename fails where the new name exists; or the two names swap their files.
inline constexpr unsigned RenameNoReplace = 1U << 0;
inline constexpr unsigned RenameExchange = 1U << 1;
/// Renames with flags, through the system call itself where the C library has no wrapper for it. -1, with `errno`
/// set, where it cannot.
int RenameWith(const std::string& from, const std::filesystem::path& to, unsigned flags);
/// Whether the error says that the file system, or the system, cannot do so at all: as a network folder, or an old
/// kernel.
bool IsUnsupported(int error);
/// Makes the renames in the folder durable, where the file system can.
void SyncFolder(const std::filesystem::path& folder);

/// The file that the path names once every link on the way is followed, which may not exist yet. A path that is no
/// link is its own. Throws on a loop of links.
std::filesystem::path LinkTarget(const std::filesystem::path& file);

} // namespace host
