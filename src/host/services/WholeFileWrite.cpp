#include "host/services/WholeFileWrite.h"

#include "engine/core/Engine.h"
#include "host/services/DataDirectoryLock.h"
#include "host/services/DataFileReading.h"
#include "host/services/FileError.h"
#include "host/services/ServiceFaults.h"
#include "host/services/Temporaries.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <system_error>

#include <fmt/format.h>

namespace host {

namespace fs = std::filesystem;

namespace {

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

} // namespace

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

void WriteFileAtomically(const fs::path& file, std::string_view content) {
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
    // Once more, as the rename would replace whatever took the target's place while the temporary was written.
    try {
        RequireWritableTarget(file, target);
    } catch (const FileError&) {
        unlink(temporary.c_str());
        throw;
    }
    if (rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        unlink(temporary.c_str());
        FailOnWrite(file, target, error);
    }

    // The rename itself is durable only once the folder is synced. Some file systems cannot, which is no failure.
    const Descriptor folder(open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.IsOpen())
        fsync(folder.Get());
}

void RenameOver(const fs::path& from, const fs::path& to) {
    BeforeWriting(to);
    const fs::path target = LinkTarget(to);
    RequireWritableTarget(to, target);
    if (rename(from.c_str(), target.c_str()) != 0)
        FailOnWrite(to, target, errno);
}

} // namespace host
