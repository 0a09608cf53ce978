#include "host/services/Temporaries.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "host/services/DataDirectoryLock.h"
#include "host/services/DataFileReading.h"
#include "host/services/WholeFileWrite.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <functional>

namespace host {

namespace fs = std::filesystem;

namespace {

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

} // namespace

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

namespace {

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

/// Whether a writer holds the temporary, as its own does while it writes and a game holds what a swap took out of its
/// file until it keeps it. Where no lock can be taken to tell, as on a file system without locks, none is known.
bool IsHeldByAWriter(const fs::path& temporary) {
    const Descriptor candidate(open(temporary.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    return candidate.IsOpen() && flock(candidate.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

} // namespace

std::string TemporaryNameOf(const fs::path& file) {
    return fmt::format("{0}.{1}{2}-{3}", file.string(), TemporaryMark, MachineTag(), UniquePart);
}

namespace {

/// Whose temporaries `ForEachTemporary` visits.
enum class Of { TheFile, ItsKeptCopies };

/// Calls `visit` with each temporary of the file, or of the copies kept beside it as "<file>.damaged-N", in the
/// file's folder, and whether it is this machine's.
void ForEachTemporary(const fs::path& file, Of whose,
                      const std::function<void(const fs::path&, bool isThisMachines)>& visit) {
    const std::string prefix = file.filename().string() + ".";
    const std::string mark = "." + std::string(TemporaryMark);
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix))
            continue;
        std::string_view rest = std::string_view(name).substr(prefix.size());
        if (whose == Of::ItsKeptCopies) {
            // "damaged-", its number, and then the mark, as the name of a temporary of that copy.
            constexpr std::string_view Damaged = "damaged-";
            const size_t digits = rest.starts_with(Damaged) ? rest.find_first_not_of("0123456789", Damaged.size())
                                                            : std::string_view::npos;
            if (digits == std::string_view::npos || digits == Damaged.size() ||
                rest.substr(digits, mark.size()) != mark)
                continue;
            rest.remove_prefix(digits + 1);
        }
        if (!rest.starts_with(TemporaryMark))
            continue;
        rest.remove_prefix(TemporaryMark.size());
        // What follows is the machine's tag, "-" and the unique part, exactly as `TemporaryNameOf` and `mkostemp` make
        // them. Anything else that begins alike, such as a copy that the player made, is left alone.
        if (rest.size() < UniquePart.size() + 2 || rest[rest.size() - UniquePart.size() - 1] != '-')
            continue;
        const std::string_view tag = rest.substr(0, rest.size() - UniquePart.size() - 1);
        if (tag.size() > MaxTagLength || !std::ranges::all_of(tag, IsTagPart) ||
            !std::ranges::all_of(rest.substr(tag.size() + 1), IsNamePart))
            continue;
        visit(entry.path(), tag == MachineTag());
    }
}

} // namespace

void RemoveLeftoverTemporaries(const fs::path& linkOrFile, bool holdsFolder) {
    // A temporary may hold the only readable copy of a file, so none goes before a progress has loaded: a start that
    // stops removes nothing.
    if (DataDirectoryLock* lock = engine::Platform::Find<DataDirectoryLock>(); lock && !lock->AreWritesAllowed()) {
        lock->WhenWritesAllowed([linkOrFile, holdsFolder] { RemoveLeftoverTemporaries(linkOrFile, holdsFolder); });
        return;
    }
    const auto removeIn = [](const fs::path& file, Of whose, bool holdsFolder) {
        ForEachTemporary(file, whose, [&](const fs::path& temporary, bool isThisMachines) {
            // This machine's writers hold their temporaries locked, and a folder that is ours alone has no other
            // writers.
            RemoveIfAbandoned(temporary, isThisMachines || holdsFolder ? std::chrono::seconds(0) : UnknownWriterAge);
        });
    };
    // The copies kept of a link's file are beside the link.
    removeIn(linkOrFile, Of::ItsKeptCopies, holdsFolder);
    // The temporaries of a link's file are beside that file, in a folder that may be another's too.
    fs::path file = linkOrFile;
    try {
        file = LinkTarget(linkOrFile);
    } catch (const FileError&) {
        return;
    }
    removeIn(file, Of::TheFile, holdsFolder && file == linkOrFile);
}

std::vector<fs::path> LeftoverTemporariesOfThisMachine(const fs::path& linkOrFile) {
    fs::path file = linkOrFile;
    try {
        file = LinkTarget(linkOrFile);
    } catch (const FileError&) {
    }
    std::vector<fs::path> leftovers;
    ForEachTemporary(file, Of::TheFile, [&](const fs::path& temporary, bool isThisMachines) {
        // A write leaves a regular file of its own: a link of that name, or a pipe, is no write's, and is no copy. One
        // that a writer still holds was left by no write that was cut short.
        std::error_code error;
        if (isThisMachines && fs::symlink_status(temporary, error).type() == fs::file_type::regular &&
            !IsHeldByAWriter(temporary))
            leftovers.push_back(temporary);
    });
    std::ranges::sort(leftovers);
    return leftovers;
}

} // namespace host
