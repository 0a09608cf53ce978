#pragma once

#include "engine/core/Error.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace host {

/// A file operation that the system refused, with its error number.
class FileError : public engine::Error {
public:
    FileError(const std::string& message, int code, std::string reason = {})
        : Error(message), _code(code), _reason(std::move(reason)) {}

    /// The folder or the file may not be written, which no amount of free space mends.
    bool IsRefused() const;
    int Code() const { return _code; }
    /// Why, without the file's name.
    std::string_view Reason() const { return _reason.empty() ? std::string_view(what()) : _reason; }

private:
    int _code;
    std::string _reason;
};

/// What stands where a file should be but is never read: a pipe, a folder or a device, which a read could wait on for
/// ever; a loop of links, which leads to no file; or a file far larger than any that the game writes, which would take
/// the memory of the machine. It counts as a damaged file of its name.
class UnreadableFileError : public FileError {
public:
    UnreadableFileError(const std::filesystem::path& file, std::string_view reason);
};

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

/// The `damaged-N` beside `file` that holds these very bytes, as one that an earlier start kept of a link that still
/// leads to the same file. Every number counts, whatever numbers are missing between them, as when the player renamed
/// or removed some.
std::optional<std::filesystem::path> KeptAlready(const std::filesystem::path& file, const std::string& text);
/// Keeps a damaged file under `FreeDamagedName`, which is logged. A link whose target held `text` stays a link, and
/// that text is kept as a plain copy, unless `KeptAlready` finds one; anything else is renamed, and a loop of links so
/// renamed leads to itself. False, with the reason in `error`, when it cannot.
bool SetAsideDamaged(const std::filesystem::path& file, const std::optional<std::string>& text, std::error_code& error);
/// As `SetAsideDamaged`, for a caller that tells of it in its own words: the name it is kept under, or none.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file,
                                               const std::optional<std::string>& text, std::error_code& error);

/// Adds the content at the end of the file, made owner-only where there is none. Throws, `UnreadableFileError` when it
/// is no regular file; it never waits on one.
void AppendToFile(const std::filesystem::path& file, std::string_view content);

/// Replaces the file, owner-only, so that after any crash it holds either its old content or the new. Throws. A file
/// that is a link stays one: the file that it leads to is replaced, through a temporary beside that one, and a failure
/// then names both.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view content);

/// Renames `from` to `to`, which is replaced as `WriteFileAtomically` replaces a file: a link stays one, the file that
/// it leads to takes the place, and nothing but a regular file is ever replaced. Throws, and then leaves both as they
/// are.
void RenameOver(const std::filesystem::path& from, const std::filesystem::path& to);

/// The name that `WriteFileAtomically` gives its temporary on this machine, ending in the six letters that make it
/// unique: the file's name, "tmp-", the machine's name, "-" and "XXXXXX".
std::string TemporaryNameOf(const std::filesystem::path& file);

/// Removes the temporaries of the file that writes cut short left, and only those that no writer can still use: this
/// machine's that no writer holds, and another machine's once they are an hour old. Only names of the form that
/// `TemporaryNameOf` gives are taken for temporaries; any other file beside the saves is the player's. `holdsFolder`
/// says that no other process writes in the file's folder, which makes every temporary there this process's own. Never
/// fails.
void RemoveLeftoverTemporaries(const std::filesystem::path& file, bool holdsFolder);

/// The name under which a damaged file is set aside: the first free one of "<file>.damaged-1", "-2" and so on.
std::filesystem::path FreeDamagedName(const std::filesystem::path& file);

/// Creates the folder, and any missing parents, for its owner alone. Throws.
void CreatePrivateDirectory(const std::filesystem::path& folder);

/// Fails on the data folder. One that may not be written stops the start, since a game that cannot save must not let
/// a player play for nothing; the message says what helps.
[[noreturn]] void FailOnDataFolder(std::string_view action, const std::filesystem::path& folder, int error);

/// Keeps a second process off the data directory, and holds back what a start would write there until it has a
/// progress to play from, so that a start that stops leaves the folder as it found it but for the lock. The system
/// lifts the lock when its holder dies.
class DataDirectoryLock {
public:
    explicit DataDirectoryLock(const std::filesystem::path& folder);
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;
    ~DataDirectoryLock();

    const std::filesystem::path& Folder() const { return _folder; }

    bool AreWritesAllowed() const { return _areWritesAllowed; }
    /// Runs `write` once writes are allowed, at once if they are.
    void WhenWritesAllowed(std::function<void()> write);
    /// Runs what was held back.
    void AllowWrites();

    /// Before each write below the folder. A lock that was removed or made anew while the game ran, as with the whole
    /// folder, is taken again where no game holds it; one that another running game holds means that the folder is
    /// that game's now, and this one writes there no more: that throws, and is logged once.
    void RequireHeld(const std::filesystem::path& file);
    bool IsTaken() const { return _takenBy.has_value(); }

private:
    /// Takes the file now at the lock's name, made where it is gone, unless another game holds it: false then.
    bool TakeAgain(const std::filesystem::path& lock, bool isGone);

    std::filesystem::path _folder;
    int _descriptor;
    bool _areWritesAllowed = false;
    std::vector<std::function<void()>> _heldWrites;
    /// Why the folder is another game's now.
    std::optional<std::string> _takenBy;
};

} // namespace host
