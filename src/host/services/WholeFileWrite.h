#pragma once

// Rule 5 of how a save is kept safe: "Files are replaced whole, and only regular files. Every write goes through a
// temporary that then takes the file's place. A link stays a link, and the file that it leads to takes the write; a
// pipe, a device or a folder is left as it is."

#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace host {

/// Replaces the file, owner-only, so that after any crash it holds either its old content or the new. Throws. A file
/// that is a link stays one: the file that it leads to is replaced, through a temporary beside that one, and a failure
/// then names both. `beforeReplacing` runs once the new content is whole beside the file, to keep what stands there:
/// a write that fails before replaces nothing, and keeps nothing. Where it throws, nothing is written.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view content,
                         const std::function<void()>& beforeReplacing = {});

/// How the writer's caller, which knows the copies that it keeps and the games that they hold, tells that what came out
/// of a swap is kept beside already, so that it may go.
struct KeptBeside {
    /// Whether a copy that holds the text is kept beside already.
    std::function<bool(const std::string& text)> Holds;
    /// Whether the file of that device and inode is itself a copy kept beside, under a name that it is kept by.
    std::function<bool(dev_t device, ino_t inode)> IsKeptFile;
};

/// A file as the system knows it: which one it is, and its size and time of change, which any write to it moves.
struct FileStamp {
    dev_t Device = 0;
    ino_t Inode = 0;
    off_t Size = -1;
    timespec Changed{};

    static FileStamp Of(const struct stat& status) {
        return {status.st_dev, status.st_ino, status.st_size, status.st_mtim};
    }
    bool operator==(const FileStamp& other) const {
        return Device == other.Device && Inode == other.Inode && Size == other.Size &&
               Changed.tv_sec == other.Changed.tv_sec && Changed.tv_nsec == other.Changed.tv_nsec;
    }
};

/// What each write of a copy put in place, by the file that it wrote, kept by the writer from one write to the next:
/// what comes out of the next swap unchanged since is what it wrote there, known without being read again.
using WrittenStamps = std::map<std::string, FileStamp>;

/// As `WriteFileAtomically`, for a copy of the progress, which is never written over unkept. Once the new content is
/// whole beside the file, `beforeReplacing` keeps what stands there, where it must be kept; where it gives false,
/// nothing is written, and this throws. A write that fails before then replaces nothing, and keeps nothing. The
/// temporary and the file then swap places in one step, and what came out goes only if it holds `known`, what this game
/// last read or wrote there (none where it found no file), is what this writer put there as `written` tells, or `kept`
/// says that it is kept beside already; nothing empty goes so, as it may be a file that its writer has only begun.
/// Anything else, as a copy that another program put in place while this one wrote, is kept as it ends up, as
/// `<file>.damaged-N`: the name that it is kept under. Where the file system cannot swap two files, it is written as
/// `WriteFileAtomically` writes.
std::optional<std::filesystem::path> WriteFileOverKnown(const std::filesystem::path& file, std::string_view content,
                                                        const std::optional<std::string>& known, const KeptBeside& kept,
                                                        WrittenStamps& written,
                                                        const std::function<bool()>& beforeReplacing = {});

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
