#include "host/services/DataDirectoryLock.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "host/services/FileError.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace host {

namespace fs = std::filesystem;
using engine::Fail;

namespace {

bool IsWithin(const fs::path& folder, const fs::path& file) {
    const fs::path normal = fs::absolute(file).lexically_normal();
    return std::mismatch(folder.begin(), folder.end(), normal.begin(), normal.end()).first == folder.end();
}

} // namespace

void BeforeWriting(const fs::path& file) {
    if (DataDirectoryLock* lock = engine::Platform::Find<DataDirectoryLock>(); lock && IsWithin(lock->Folder(), file))
        lock->RequireHeld(file);
}

void CreatePrivateDirectory(const fs::path& folder) {
    std::error_code error;
    if (fs::create_directories(folder, error))
        fs::permissions(folder, fs::perms::owner_all, error);
    if (error)
        FailOn("create", folder, error.value());
}

void FailOnDataFolder(std::string_view action, const fs::path& folder, int error) {
    const FileError failure(fmt::format("Cannot {0} '{1}': {2}", action, folder.string(), std::strerror(error)), error);
    if (!failure.IsRefused())
        throw failure;
    throw FileError(fmt::format("{0}. The game keeps its saves in that folder and must be able to write there: give "
                                "your user the right to write to it, or start the game with --data-dir and a folder "
                                "that can be written.",
                                failure.what()),
                    error);
}

namespace {

fs::path NormalFolder(const fs::path& folder) {
    fs::path normal = fs::absolute(folder).lexically_normal();
    return normal.has_filename() ? normal : normal.parent_path();
}

} // namespace

DataDirectoryLock::DataDirectoryLock(const fs::path& folder) : _folder(NormalFolder(folder)), _descriptor(-1) {
    // The lock of an earlier run may still be there in a folder that can no longer be written, and opens all the same.
    if (faccessat(AT_FDCWD, _folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0 && IsRefusal(errno))
        FailOnDataFolder("use", folder, errno);
    _descriptor = open((_folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (_descriptor < 0)
        FailOnDataFolder("use", folder, errno);
    if (flock(_descriptor, LOCK_EX | LOCK_NB) == 0)
        return;

    const int error = errno;
    close(_descriptor);
    if (error == EWOULDBLOCK)
        Fail("The game is already running on the data directory '{0}'. Close it first.", folder.string());
    FailOn("lock", folder, error);
}

DataDirectoryLock::~DataDirectoryLock() {
    close(_descriptor);
}

void DataDirectoryLock::WhenWritesAllowed(std::function<void()> write) {
    if (_areWritesAllowed)
        write();
    else
        _heldWrites.push_back(std::move(write));
}

void DataDirectoryLock::AllowWrites() {
    if (std::exchange(_areWritesAllowed, true))
        return;
    for (const std::function<void()>& write : std::exchange(_heldWrites, {}))
        write();
}

void DataDirectoryLock::RequireHeld(const fs::path& file) {
    const fs::path lock = _folder / "lock";
    if (_takenBy) {
        // The other game holds the folder only while it runs. Once it has quit, its lock is nobody's: this game takes
        // it and saves again, and what that game saved is kept before anything is written over it.
        struct stat named{};
        const int held = _descriptor;
        const bool isNamed = stat(lock.c_str(), &named) == 0;
        if ((isNamed || errno == ENOENT) && TakeAgain(lock, !isNamed) && _descriptor != held) {
            _takenBy.reset();
            engine::Log::Warning("No other game uses '{0}' any more; this game saves there again", _folder.string());
            return;
        }
    } else {
        struct stat held{};
        struct stat named{};
        // A lock that is a link is the file that it leads to, as for a game that starts there.
        const bool isNamed = stat(lock.c_str(), &named) == 0;
        const bool isGone = !isNamed && errno == ENOENT;
        if (fstat(_descriptor, &held) != 0 || (isNamed && held.st_ino == named.st_ino && held.st_dev == named.st_dev))
            return;
        if (!isNamed && !isGone)
            return;
        if (TakeAgain(lock, isGone))
            return;
        // The other game read what it found there, or began anew; either way, what it saves is its own.
        _takenBy = fmt::format("another game now uses '{0}'", _folder.string());
        engine::Log::Error("Another game now uses '{0}': a game that runs there holds its lock, as when the folder is "
                           "deleted and a game is started on it. This game writes there no more while that game runs, "
                           "so as never to write over its saves; what it plays meanwhile is not saved",
                           _folder.string());
    }
    throw FileError(fmt::format("Cannot write '{0}': {1}", file.string(), *_takenBy), EBUSY, *_takenBy);
}

bool DataDirectoryLock::TakeAgain(const fs::path& lock, bool isGone) {
    if (isGone) {
        // Removed while the game ran, as when the player deletes the folder: taken again before anything is written,
        // so that no other game starts on it.
        std::error_code error;
        if (fs::create_directories(_folder, error))
            fs::permissions(_folder, fs::perms::owner_all, error);
    }
    // The file at the lock's name is only another game's while a game holds it. One that none holds, as one that was
    // made anew, or put back with the folder from a copy, is taken as the start takes it, without waiting.
    Descriptor taken(open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
    // What cannot even be opened, such as a folder in its place, no game can hold either.
    if (!taken.IsOpen())
        return true;
    if (flock(taken.Get(), LOCK_EX | LOCK_NB) != 0)
        return errno != EWOULDBLOCK;
    // Only if the name still stands for the file that was locked; else the next write looks again.
    struct stat locked{};
    struct stat named{};
    if (fstat(taken.Get(), &locked) != 0 || stat(lock.c_str(), &named) != 0 || locked.st_ino != named.st_ino ||
        locked.st_dev != named.st_dev)
        return true;
    close(std::exchange(_descriptor, taken.Release()));
    // A lock that another game held until it quit is told of as such, where this game saves again.
    if (_takenBy && !isGone)
        return true;
    if (isGone)
        engine::Log::Warning("'{0}' was removed while the game ran; the game has taken it again", lock.string());
    else
        engine::Log::Warning("'{0}' was made anew while the game ran, as when the folder is put back from a copy, and "
                             "no game holds it; the game has taken it",
                             lock.string());
    return true;
}

} // namespace host
