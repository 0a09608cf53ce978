#include "host/services/KeepingAside.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "host/services/DataDirectoryLock.h"
#include "host/services/DataFileReading.h"
#include "host/services/FileError.h"
#include "host/services/ServiceFaults.h"
#include "host/services/Temporaries.h"
#include "host/services/WholeFileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace host {

namespace fs = std::filesystem;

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
        return KeepAsDamaged(file, {.By = CopyToKeep::Kind::Copied, .Text = *text}, error);
    }
    std::optional<fs::path> aside = KeepAsDamaged(file, {.By = CopyToKeep::Kind::Moved, .From = file}, error);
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

std::optional<fs::path> KeepUnderSecondName(const fs::path& file) {
    try {
        BeforeWriting(file);
        const fs::path target = LinkTarget(file);
        struct stat status{};
        if (lstat(target.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
            return std::nullopt;
        std::error_code error;
        return KeepAsDamaged(file, {.By = CopyToKeep::Kind::SecondName, .From = target}, error);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

namespace {

fs::path DamagedName(const fs::path& file, size_t number) {
    return fmt::format("{0}.damaged-{1}", file.string(), number);
}

size_t FirstFreeDamagedNumber(const fs::path& file) {
    // The folder is listed once, rather than each number looked up in turn: beside thousands of kept copies, that is
    // most of what a keeping would cost. Each number that the listing leaves free is still looked up, in case it
    // missed a copy made since.
    const std::string prefix = file.filename().string() + ".damaged-";
    constexpr size_t MostDigits = 9;
    std::vector<bool> taken;
    std::error_code listing;
    for (fs::directory_iterator entry(file.parent_path(), listing), end; !listing && entry != end;
         entry.increment(listing)) {
        const std::string name = entry->path().filename().string();
        const std::string_view digits = std::string_view(name).substr(std::min(prefix.size(), name.size()));
        if (!name.starts_with(prefix) || digits.empty() || digits.size() > MostDigits || digits.front() == '0' ||
            !std::ranges::all_of(digits, [](char letter) { return letter >= '0' && letter <= '9'; }))
            continue;
        const size_t number = std::stoul(std::string(digits));
        if (number >= taken.size())
            taken.resize(number + 1);
        taken[number] = true;
    }
    for (size_t number = 1;; ++number) {
        if (number < taken.size() && taken[number])
            continue;
        // A name that cannot even be looked at is given as well, so that taking it reports why.
        std::error_code error;
        if (fs::symlink_status(DamagedName(file, number), error).type() == fs::file_type::not_found || error)
            return number;
    }
}

/// Moves `from` to `name` where nothing has that name, in one step that fails with EEXIST where something has; 0 or
/// the error.
int MoveToFreeName(const fs::path& from, const fs::path& name) {
    if (RenameWith(from.string(), name, RenameNoReplace) == 0)
        return 0;
    if (!IsUnsupported(errno))
        return errno;
    // The file system renames only by replacing. The name is made first, empty and of the same kind, which fails where
    // it exists as every other keeping does; the rename then replaces only what this made a moment before.
    struct stat status{};
    if (lstat(from.c_str(), &status) != 0)
        return errno;
    const bool isFolder = S_ISDIR(status.st_mode);
    if (isFolder) {
        if (mkdir(name.c_str(), S_IRWXU) != 0)
            return errno;
    } else {
        const Descriptor made(
            open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR));
        if (!made.IsOpen())
            return errno;
    }
    if (rename(from.c_str(), name.c_str()) == 0)
        return 0;
    const int failure = errno;
    if (isFolder)
        rmdir(name.c_str());
    else
        unlink(name.c_str());
    return failure;
}

} // namespace

std::optional<fs::path> KeepAsDamaged(const fs::path& file, const CopyToKeep& copy, std::error_code& error) {
    error.clear();
    const auto fail = [&](int failure) {
        error = std::error_code(failure, std::generic_category());
        return std::nullopt;
    };
    size_t number = 0;
    // A plain copy is whole, and held by its writer, before it takes a name; killed, it leaves only a temporary, which
    // a start removes once no writer holds it.
    std::string temporary;
    std::optional<Descriptor> written;
    try {
        BeforeWriting(file);
        number = FirstFreeDamagedNumber(file);
        if (copy.By == CopyToKeep::Kind::Copied)
            written.emplace(CreateLockedTemporary(DamagedName(file, number), temporary));
    } catch (const FileError& failure) {
        return fail(failure.Code());
    }
    if (written && (!WriteAll(written->Get(), copy.Text) || fsync(written->Get()) != 0)) {
        const int failure = errno;
        unlink(temporary.c_str());
        return fail(failure);
    }
    const fs::path from = written ? fs::path(temporary) : copy.From;
    for (;; ++number) {
        const fs::path name = DamagedName(file, number);
        if (const auto& asItTakes = engine::Local<ServiceFaults>().AsACopyTakesItsName)
            asItTakes(name);
        int taken = 0;
        if (copy.By == CopyToKeep::Kind::SecondName)
            taken = link(from.c_str(), name.c_str()) == 0 ? 0 : errno;
        else
            taken = MoveToFreeName(from, name);
        if (taken == 0) {
            // A plain copy is a new file, which only a synced folder keeps; the write that follows a keeping syncs it.
            if (written)
                SyncFolder(name.parent_path());
            return name;
        }
        // Another keeping took the name in the meantime: the next one is tried.
        if (taken != EEXIST) {
            if (written)
                unlink(temporary.c_str());
            return fail(taken);
        }
    }
}

} // namespace host
