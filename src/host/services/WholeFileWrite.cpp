#include "host/services/WholeFileWrite.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "host/services/DataDirectoryLock.h"
#include "host/services/DataFileReading.h"
#include "host/services/FileError.h"
#include "host/services/KeepingAside.h"
#include "host/services/ServiceFaults.h"
#include "host/services/Temporaries.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <map>
#include <numeric>
#include <optional>
#include <system_error>

#include <fmt/format.h>

namespace host {

namespace fs = std::filesystem;

bool WriteAll(int descriptor, std::string_view content) {
    if (engine::Local<ServiceFaults>().DiskIsFull) {
        errno = ENOSPC;
        return false;
    }
    while (!content.empty()) {
        const ssize_t written = write(descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR)
            return false;
        content.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}

/// The file that the path names once every link on the way is followed, which may not exist yet. A path that is no
/// link is its own.
fs::path LinkTarget(const fs::path& file) {
    fs::path target = file;
    // As many links as the system itself follows before it gives up.
    constexpr int MostLinks = 40;
    for (int links = 0;; ++links) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(target, error)))
            return target;
        if (links == MostLinks)
            FailOnLinkLoop(file);
        const fs::path next = fs::read_symlink(target, error);
        if (error)
            FailOn("write", file, error.value());
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
}

namespace {

/// Names the link as well as the file that it leads to, which is the one that cannot be written.
[[noreturn]] void FailOnWrite(const fs::path& file, const fs::path& target, int error) {
    if (target == file)
        FailOn("write", file, error);
    throw FileError(fmt::format("Cannot write '{0}': it is a link to '{1}', which cannot be written: {2}",
                                file.string(), target.string(), std::strerror(error)),
                    error, std::strerror(error));
}

/// Only a regular file is ever replaced or added to, or a name that does not exist yet in a folder that does: never
/// a device, a pipe or a folder, whether it stands in the file's place or a link leads to it. The link is not followed
/// into what it names now, so that nothing that takes the target's place in the meantime is followed either.
void RequireWritableTarget(const fs::path& file, const fs::path& target) {
    struct stat status{};
    if (lstat(target.c_str(), &status) != 0 || S_ISREG(status.st_mode))
        return;
    if (target == file)
        throw FileError(
            fmt::format("Cannot write '{0}': it is not a regular file, and is left as it is", file.string()), EINVAL,
            std::string(NotRegular));
    throw FileError(fmt::format("Cannot write '{0}': it is a link to '{1}', which is not a regular file; both are left "
                                "as they are",
                                file.string(), target.string()),
                    EINVAL, std::string(NotRegular));
}

} // namespace

void AppendToFile(const fs::path& file, std::string_view content) {
    BeforeWriting(file);
    const fs::path target = LinkTarget(file);
    RequireWritableTarget(file, target);
    // As with reading, the flag keeps a pipe from holding the writer; and what took the target's place since it was
    // looked at is not followed.
    const Descriptor output(
        open(target.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, S_IRUSR | S_IWUSR));
    // A pipe that no one reads refuses the flag at once.
    if (!output.IsOpen() && errno == ENXIO)
        throw UnreadableFileError(file, NotRegular);
    if (!output.IsOpen())
        FailOnWrite(file, target, errno);
    RequireRegularFile(output, "write", file);
    if (!WriteAll(output.Get(), content))
        FailOnWrite(file, target, errno);
}

int RenameWith(const std::string& from, const fs::path& to, unsigned flags) {
    if (engine::Local<ServiceFaults>().CannotExchange) {
        errno = EINVAL;
        return -1;
    }
    return static_cast<int>(syscall(SYS_renameat2, AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), flags));
}

bool IsUnsupported(int error) {
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == EPERM;
}

void SyncFolder(const fs::path& folder) {
    // A rename is durable only once its folder is synced. Some file systems cannot, which is no failure.
    const Descriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened.IsOpen())
        fsync(opened.Get());
}

namespace {

/// Whether every later write into the file will be stamped otherwise than the one that stamped it `changed`, however
/// soon it comes. A disk cuts the time of a write down to a step of its own, a whole second or ten milliseconds on
/// some, and the stamp is a multiple of that step: so only once the clock that stamps files is a whole such step past
/// it. A stamp of a whole second may be of a disk whose step is longer still, and never stands apart.
bool IsStampedApart(const timespec& changed) {
    constexpr long Second = 1'000'000'000;
    if (changed.tv_nsec == 0)
        return false;
    timespec now{};
    if (clock_gettime(CLOCK_REALTIME_COARSE, &now) != 0)
        return false;
    const long step = std::gcd(changed.tv_nsec, Second);
    const long long since =
        (static_cast<long long>(now.tv_sec) - changed.tv_sec) * Second + now.tv_nsec - changed.tv_nsec;
    return since >= step;
}

/// What the writer knew there and put there, and how to tell a copy that is kept beside already.
struct Known {
    const std::optional<std::string>& Text;
    const KeptBeside& Kept;
    WrittenStamps& Written;
};

/// Whether what the exchange took out, now at the temporary's name, holds what the writer knew there, or is kept under
/// another name already, so that it may go. It is read through its own name, as it stands once the exchange is done.
bool MayGo(const std::string& cameOut, const fs::path& target, const Known& known) {
    const Descriptor opened(open(cameOut.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    struct stat status{};
    if (!opened.IsOpen() || fstat(opened.Get(), &status) != 0)
        return false;
    if (const auto put = known.Written.find(target.string());
        put != known.Written.end() && put->second == FileStamp::Of(status))
        return true;
    // A file that has a name besides the temporary's loses nothing when that one goes, where that name is one that it
    // is kept beside by. Any other may be a tool's, which it removes once the file is in place.
    if (status.st_nlink > 1 && known.Kept.IsKeptFile && known.Kept.IsKeptFile(status.st_dev, status.st_ino))
        return true;
    std::optional<std::string> text;
    try {
        text = ReadFileIfExists(cameOut);
    } catch (const FileError&) {
        return false;
    }
    // Nothing empty goes, as what the writer knew there either: it may be a file that another writer has only begun.
    return text && !text->empty() && (text == known.Text || (known.Kept.Holds && known.Kept.Holds(*text)));
}

/// Keeps what came out as "<file>.damaged-N": the very file, under a second name, so that a writer that is still at it
/// finishes it there. Where no second name can be made there, as from another file system, it is moved to a free
/// "damaged-N" beside the file that was written, in its own folder.
std::optional<fs::path> KeepWhatCameOut(const std::string& cameOut, const fs::path& file, const fs::path& target) {
    std::error_code error;
    if (std::optional<fs::path> kept =
            KeepAsDamaged(file, {.By = CopyToKeep::Kind::SecondName, .From = cameOut}, error)) {
        unlink(cameOut.c_str());
        SyncFolder(kept->parent_path());
        return kept;
    }
    return KeepAsDamaged(target, {.By = CopyToKeep::Kind::Moved, .From = cameOut}, error);
}

/// Holds the file at `path` locked, as a temporary's writer holds its own, so that no start takes it for one that a
/// write cut short left. One that another program holds already is held by it, and is not waited on.
Descriptor Hold(const std::string& path) {
    Descriptor held(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
    if (held.IsOpen())
        flock(held.Get(), LOCK_EX | LOCK_NB);
    return held;
}

/// Whether the two name one file.
bool IsSameFile(const Descriptor& held, const std::string& path) {
    struct stat opened{};
    struct stat named{};
    return held.IsOpen() && fstat(held.Get(), &opened) == 0 && lstat(path.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

/// Puts the temporary in the target's place. With `known`, nothing that the writer did not know there is dropped: the
/// two are swapped in one step, so that the name never stands empty and nothing can land between a look and the write,
/// and what came out is judged then. Where the file system cannot swap, the temporary is renamed over the target.
std::optional<fs::path> PutInPlace(const std::string& temporary, const fs::path& file, const fs::path& target,
                                   const Known* known, bool& isAgain) {
    // Bounded, though each turn needs another file put in place within the instant between two renames.
    for (int tries = 0; known && tries < 16; ++tries) {
        if (const auto& asItSwaps = engine::Local<ServiceFaults>().AsTheWriteSwaps)
            asItSwaps(target);
        // What comes out waits under the temporary's name until it is kept or goes: it is held from before it comes
        // out, or at once where another file took its place in the instant since.
        const Descriptor held = Hold(target.string());
        if (RenameWith(temporary, target, RenameExchange) == 0) {
            const Descriptor heldSince = IsSameFile(held, temporary) ? Descriptor(-1) : Hold(temporary);
            struct stat cameOut{};
            if (lstat(temporary.c_str(), &cameOut) == 0 && !S_ISREG(cameOut.st_mode)) {
                // What took the place of a regular file in the meantime, such as a folder or a link, goes back: a link
                // stays one, and the write begins again through it; anything else is left as it is.
                RenameWith(temporary, target, RenameExchange);
                unlink(temporary.c_str());
                if (S_ISLNK(cameOut.st_mode)) {
                    isAgain = true;
                    return std::nullopt;
                }
                RequireWritableTarget(file, target);
                FailOnWrite(file, target, EINVAL);
            }
            if (MayGo(temporary, target, *known)) {
                unlink(temporary.c_str());
                return std::nullopt;
            }
            std::optional<fs::path> kept = KeepWhatCameOut(temporary, file, target);
            if (!kept)
                engine::Log::Error("'{0}' took the place of what another program put there as it was written, which "
                                   "stays as '{1}': it cannot be kept under another name",
                                   file.string(), temporary);
            return kept;
        }
        if (errno == ENOENT) {
            // Nothing to swap with: the temporary takes the name, unless a file landed there meanwhile.
            if (RenameWith(temporary, target, RenameNoReplace) == 0)
                return std::nullopt;
            if (errno == EEXIST)
                continue;
        }
        if (!IsUnsupported(errno) && errno != ENOENT)
            FailOnWrite(file, target, errno);
        break;
    }
    if (rename(temporary.c_str(), target.c_str()) != 0)
        FailOnWrite(file, target, errno);
    return std::nullopt;
}

/// `beforeReplacing` keeps what stands there once nothing but the swap is left; where it gives false, nothing is
/// written.
std::optional<fs::path> Replace(const fs::path& file, std::string_view content, const Known* known,
                                const std::function<bool()>& beforeReplacing, int turn = 0) {
    // A player may keep the file elsewhere, such as in a folder that another program keeps in step, and link to it.
    // Renaming over the link would cut it, so the file that it leads to is the one replaced.
    BeforeWriting(file);
    const fs::path target = LinkTarget(file);
    RequireWritableTarget(file, target);
    // The name is unique because two installations may share a cloud folder.
    std::string temporary;
    std::optional<Descriptor> output;
    try {
        output.emplace(CreateLockedTemporary(target, temporary));
    } catch (const FileError& error) {
        FailOnWrite(file, target, error.Code());
    }

    if (!WriteAll(output->Get(), content) || fsync(output->Get()) != 0) {
        const int error = errno;
        unlink(temporary.c_str());
        FailOnWrite(file, target, error);
    }
    std::optional<fs::path> kept;
    bool isAgain = false;
    try {
        // What stands there is kept only now, once nothing but the swap is left: a write that fails before replaces
        // nothing, and needs nothing kept at each try.
        if (beforeReplacing && !beforeReplacing())
            throw FileError(fmt::format("Cannot write '{0}': what it holds cannot be kept beside it", file.string()),
                            EAGAIN);
        // Once more, as the rename would replace whatever took the target's place while the temporary was written.
        RequireWritableTarget(file, target);
        kept = PutInPlace(temporary, file, target, known, isAgain);
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
    struct stat written{};
    if (known && !isAgain && fstat(output->Get(), &written) == 0 && IsStampedApart(written.st_mtim))
        known->Written[target.string()] = FileStamp::Of(written);
    else if (known)
        known->Written.erase(target.string());
    // A link put in the file's place as it was written leads to the file that the write is for now.
    constexpr int MostTurns = 4;
    if (isAgain && turn < MostTurns)
        return Replace(file, content, known, beforeReplacing, turn + 1);
    if (isAgain)
        FailOnWrite(file, target, EAGAIN);
    SyncFolder(target.parent_path());
    return kept;
}

} // namespace

void WriteFileAtomically(const fs::path& file, std::string_view content, const std::function<void()>& beforeReplacing) {
    Replace(file, content, nullptr, [&] {
        if (beforeReplacing)
            beforeReplacing();
        return true;
    });
}

std::optional<fs::path> WriteFileOverKnown(const fs::path& file, std::string_view content,
                                           const std::optional<std::string>& known, const KeptBeside& kept,
                                           WrittenStamps& written, const std::function<bool()>& beforeReplacing) {
    const Known knownThere{known, kept, written};
    return Replace(file, content, &knownThere, beforeReplacing);
}

void RenameOver(const fs::path& from, const fs::path& to) {
    BeforeWriting(to);
    const fs::path target = LinkTarget(to);
    RequireWritableTarget(to, target);
    if (rename(from.c_str(), target.c_str()) != 0)
        FailOnWrite(to, target, errno);
}

} // namespace host
