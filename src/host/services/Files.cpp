#include "host/services/Files.h"

#include "engine/core/Engine.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "host/services/ServiceFaults.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstring>

namespace host {

namespace fs = std::filesystem;
using engine::Fail;

namespace {

class Descriptor {
public:
    explicit Descriptor(int value) : _value(value) {}
    Descriptor(Descriptor&& other) noexcept : _value(std::exchange(other._value, -1)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen())
            close(_value);
    }

    bool IsOpen() const { return _value >= 0; }
    int Get() const { return _value; }
    /// Hands the descriptor over to a caller that closes it.
    int Release() { return std::exchange(_value, -1); }

private:
    int _value;
};

[[noreturn]] void FailOn(std::string_view action, const fs::path& path, int error) {
    throw FileError(fmt::format("Cannot {0} '{1}': {2}", action, path.string(), std::strerror(error)), error,
                    std::strerror(error));
}

/// The part of a temporary name that `mkostemp` fills in.
constexpr std::string_view UniquePart = "XXXXXX";
/// What a temporary name holds between the file's name and the unique part, after the machine's name.
constexpr std::string_view TemporaryMark = "tmp-";
/// How long a temporary may still be in use when nothing can tell: it is another machine's, or from a build that did
/// not lock its temporaries, or on a file system without locks. No write takes nearly as long.
constexpr std::chrono::seconds UnknownWriterAge{3600};

/// The letters and digits with which `mkostemp` fills the unique part.
bool IsNamePart(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9');
}

/// A machine's tag is made of these, and is never longer than this.
bool IsTagPart(char letter) {
    return IsNamePart(letter) || letter == '_';
}
constexpr size_t MaxTagLength = 32;

/// The system's own id of this machine, which unlike a host name no two machines share. Empty when there is none.
std::string MachineId() {
    std::string id;
    try {
        id = ReadFileIfExists("/etc/machine-id").value_or("");
    } catch (const FileError&) {
        return "";
    }
    const auto end = std::ranges::find_if_not(
        id, [](char letter) { return std::isxdigit(static_cast<unsigned char>(letter)) != 0; });
    id.erase(end, id.end());
    return id.substr(0, MaxTagLength);
}

/// Names the machine in temporary names, so that a shared folder tells this machine's apart.
const std::string& MachineTag() {
    static const std::string tag = [] {
        std::string name = MachineId();
        if (name.empty()) {
            std::array<char, 256> host{};
            if (gethostname(host.data(), host.size() - 1) == 0)
                name = host.data();
        }
        std::string tag;
        for (const char letter : std::string_view(name).substr(0, MaxTagLength))
            tag += IsNamePart(letter) ? letter : '_';
        return tag.empty() ? "_" : tag;
    }();
    return tag;
}

/// A temporary that its writer holds locked while it lives. The lock goes with the writer, even when it is killed.
Descriptor CreateLockedTemporary(const fs::path& file, std::string& name) {
    for (;;) {
        name = TemporaryNameOf(file);
        Descriptor output(mkostemp(name.data(), O_CLOEXEC));
        if (!output.IsOpen())
            FailOn("write", file, errno);
        // A start that found the name in the instant before the lock has taken it for abandoned: begin again.
        struct stat created{};
        if (flock(output.Get(), LOCK_EX) != 0 || fstat(output.Get(), &created) != 0 || created.st_nlink > 0)
            return output;
    }
}

/// Removes the temporary unless a writer holds it or, when none can be known, it is too young to be abandoned.
void RemoveIfAbandoned(const fs::path& temporary, std::chrono::seconds youngest) {
    const Descriptor candidate(open(temporary.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    struct stat opened{};
    if (!candidate.IsOpen() || fstat(candidate.Get(), &opened) != 0 || !S_ISREG(opened.st_mode))
        return;
    if (flock(candidate.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            return;
        youngest = std::max(youngest, UnknownWriterAge);
    }
    if (std::chrono::seconds(time(nullptr) - opened.st_mtim.tv_sec) < youngest)
        return;
    // Only if the name still stands for the file that was judged.
    struct stat named{};
    if (lstat(temporary.c_str(), &named) == 0 && named.st_ino == opened.st_ino && named.st_dev == opened.st_dev &&
        unlink(temporary.c_str()) == 0)
        engine::Log::Info("Removed '{0}', left by a write that was cut short", temporary.string());
}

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

namespace {

bool IsRefusal(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

} // namespace

bool FileError::IsRefused() const {
    return IsRefusal(_code);
}

UnreadableFileError::UnreadableFileError(const fs::path& file, std::string_view reason)
    : FileError(fmt::format("Cannot read '{0}': {1}", file.string(), reason), EINVAL, std::string(reason)) {}

namespace {

constexpr std::string_view NotRegular = "it is not a regular file";

/// Refuses what was opened unless it is a regular file, such as a pipe or a device of the file's name.
struct stat RequireRegularFile(const Descriptor& opened, std::string_view action, const fs::path& file) {
    struct stat status{};
    if (fstat(opened.Get(), &status) != 0)
        FailOn(action, file, errno);
    if (!S_ISREG(status.st_mode))
        throw UnreadableFileError(file, NotRegular);
    return status;
}

[[noreturn]] void FailOnLinkLoop(const fs::path& file) {
    throw UnreadableFileError(file, "it is a loop of links that leads to no file");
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

bool IsWithin(const fs::path& folder, const fs::path& file) {
    const fs::path normal = fs::absolute(file).lexically_normal();
    return std::mismatch(folder.begin(), folder.end(), normal.begin(), normal.end()).first == folder.end();
}

/// Every write below the data folder is this game's only while it holds the folder's lock.
void BeforeWriting(const fs::path& file) {
    if (DataDirectoryLock* lock = engine::Platform::Find<DataDirectoryLock>(); lock && IsWithin(lock->Folder(), file))
        lock->RequireHeld(file);
}

} // namespace

std::optional<std::string> ReadFileIfExists(const fs::path& file) {
    // Opening a pipe would otherwise wait for a writer; a regular file does not heed the flag.
    const Descriptor input(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!input.IsOpen()) {
        if (errno == ENOENT)
            return std::nullopt;
        if (errno == ELOOP)
            FailOnLinkLoop(file);
        FailOn("read", file, errno);
    }
    const struct stat status = RequireRegularFile(input, "read", file);
    if (static_cast<uintmax_t>(status.st_size) > LargestDataFile)
        throw UnreadableFileError(file, fmt::format("at {0} bytes it is over the cap of {1} MiB, larger than any save, "
                                                    "and is left unread",
                                                    status.st_size, LargestDataFile >> 20));

    // The size that the file reports is no bound: one of the system's own files may report none and never end.
    std::string content;
    std::array<char, 16384> buffer{};
    while (const ssize_t count = read(input.Get(), buffer.data(), buffer.size())) {
        if (count > 0)
            content.append(buffer.data(), count);
        else if (errno != EINTR)
            FailOn("read", file, errno);
        if (content.size() > LargestDataFile)
            throw UnreadableFileError(file,
                                      fmt::format("it reads on past the cap of {0} MiB, larger than any save, and "
                                                  "is left unread",
                                                  LargestDataFile >> 20));
    }
    return content;
}

std::optional<std::string> ReadDataFile(const fs::path& file, const std::function<void(const std::string&)>& parse,
                                        bool& isDamaged) {
    isDamaged = false;
    try {
        std::optional<std::string> text = ReadFileIfExists(file);
        if (text)
            parse(*text);
        return text;
    } catch (const UnreadableFileError& error) {
        engine::Log::Error(error.what());
    } catch (const FileError&) {
        throw;
    } catch (const std::exception&) {
    }
    isDamaged = true;
    return std::nullopt;
}

namespace {

std::optional<fs::path> MoveAside(const fs::path& file, std::error_code& error) {
    try {
        BeforeWriting(file);
    } catch (const FileError& failure) {
        error = std::error_code(failure.Code(), std::generic_category());
        return std::nullopt;
    }
    fs::path aside = FreeDamagedName(file);
    fs::rename(file, aside, error);
    if (error)
        return std::nullopt;
    return aside;
}

} // namespace

std::optional<fs::path> KeptAlready(const fs::path& file, const std::string& text) {
    const std::string prefix = file.filename().string() + ".damaged-";
    std::error_code listing;
    for (fs::directory_iterator entry(file.parent_path(), listing), end; !listing && entry != end;
         entry.increment(listing)) {
        const std::string name = entry->path().filename().string();
        if (name.size() == prefix.size() || !name.starts_with(prefix) ||
            !std::ranges::all_of(name.substr(prefix.size()),
                                 [](char letter) { return letter >= '0' && letter <= '9'; }))
            continue;
        std::error_code error;
        const fs::file_status status = fs::symlink_status(entry->path(), error);
        if (error || status.type() != fs::file_type::regular || fs::file_size(entry->path(), error) != text.size() ||
            error)
            continue;
        try {
            if (ReadFileIfExists(entry->path()) == text)
                return entry->path();
        } catch (const FileError&) {
        }
    }
    return std::nullopt;
}

namespace {

/// Whether following the link `kept` passes through `file`, as a loop of links that `file` was part of does once it
/// is renamed.
bool LeadsThrough(const fs::path& kept, const fs::path& file) {
    const fs::path live = fs::absolute(file).lexically_normal();
    fs::path step = kept;
    constexpr int MostLinks = 40;
    for (int links = 0; links < MostLinks; ++links) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(step, error)))
            return false;
        const fs::path next = fs::read_symlink(step, error);
        if (error)
            return false;
        step = next.is_absolute() ? next : step.parent_path() / next;
        if (fs::absolute(step).lexically_normal() == live)
            return true;
    }
    return false;
}

} // namespace

std::optional<fs::path> KeepAside(const fs::path& file, const std::optional<std::string>& text,
                                  std::error_code& error) {
    error.clear();
    if (text && fs::is_symlink(fs::symlink_status(file, error))) {
        // A link stays one, so that the file it leads to takes the next save: what it held is kept as a plain copy.
        fs::path aside = FreeDamagedName(file);
        try {
            WriteFileAtomically(aside, *text);
        } catch (const FileError& failure) {
            error = std::error_code(failure.Code(), std::generic_category());
            return std::nullopt;
        }
        return aside;
    }
    std::optional<fs::path> aside = MoveAside(file, error);
    // A loop of links, renamed, would come to lead to the file written in its place: it is made to lead to itself.
    if (aside && LeadsThrough(*aside, file)) {
        fs::remove(*aside, error);
        if (!error)
            fs::create_symlink(aside->filename(), *aside, error);
        if (error)
            return std::nullopt;
    }
    return aside;
}

bool SetAsideDamaged(const fs::path& file, const std::optional<std::string>& text, std::error_code& error) {
    // What a link led to is kept once, though an earlier start kept it already.
    std::error_code status;
    if (text && fs::is_symlink(fs::symlink_status(file, status))) {
        if (const std::optional<fs::path> already = KeptAlready(file, *text)) {
            error.clear();
            engine::Log::Error("'{0}' is damaged; what it holds is kept beside it already, as '{1}'", file.string(),
                               already->string());
            return true;
        }
    }
    const std::optional<fs::path> aside = KeepAside(file, text, error);
    if (aside)
        engine::Log::Error("'{0}' is damaged and was set aside as '{1}'", file.string(), aside->string());
    return aside.has_value();
}

std::string TemporaryNameOf(const fs::path& file) {
    return fmt::format("{0}.{1}{2}-{3}", file.string(), TemporaryMark, MachineTag(), UniquePart);
}

void RemoveLeftoverTemporaries(const fs::path& linkOrFile, bool holdsFolder) {
    // A temporary may hold the only readable copy of a file, so none goes before a progress has loaded: a start that
    // stops removes nothing.
    if (DataDirectoryLock* lock = engine::Platform::Find<DataDirectoryLock>(); lock && !lock->AreWritesAllowed()) {
        lock->WhenWritesAllowed([linkOrFile, holdsFolder] { RemoveLeftoverTemporaries(linkOrFile, holdsFolder); });
        return;
    }
    // The temporaries of a link's file are beside that file, in a folder that may be another's too.
    fs::path file = linkOrFile;
    try {
        file = LinkTarget(linkOrFile);
    } catch (const FileError&) {
        return;
    }
    holdsFolder = holdsFolder && file == linkOrFile;
    const std::string prefix = fmt::format("{0}.{1}", file.filename().string(), TemporaryMark);
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix))
            continue;
        // What follows is the machine's tag, "-" and the unique part, exactly as `TemporaryNameOf` and `mkostemp` make
        // them. Anything else that begins alike, such as a copy that the player made, is left alone.
        const std::string_view rest = std::string_view(name).substr(prefix.size());
        if (rest.size() < UniquePart.size() + 2 || rest[rest.size() - UniquePart.size() - 1] != '-')
            continue;
        const std::string_view tag = rest.substr(0, rest.size() - UniquePart.size() - 1);
        if (tag.size() > MaxTagLength || !std::ranges::all_of(tag, IsTagPart) ||
            !std::ranges::all_of(rest.substr(tag.size() + 1), IsNamePart))
            continue;
        // This machine's writers hold their temporaries locked, and a folder that is ours alone has no other writers.
        RemoveIfAbandoned(entry.path(),
                          tag == MachineTag() || holdsFolder ? std::chrono::seconds(0) : UnknownWriterAge);
    }
}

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

fs::path FreeDamagedName(const fs::path& file) {
    for (int number = 1;; ++number) {
        fs::path name = fmt::format("{0}.damaged-{1}", file.string(), number);
        // A name that cannot even be looked at is given as well, so that the rename reports why.
        std::error_code error;
        if (fs::symlink_status(name, error).type() == fs::file_type::not_found || error)
            return name;
    }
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
