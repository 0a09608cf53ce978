#include "host/services/KeepingAside.h"

#include "host/services/DataDirectoryLock.h"
#include "host/services/DataFileReading.h"
#include "host/services/FileError.h"
#include "host/services/WholeFileWrite.h"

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

std::optional<fs::path> KeepUnderSecondName(const fs::path& file) {
    try {
        BeforeWriting(file);
        const fs::path target = LinkTarget(file);
        struct stat status{};
        if (lstat(target.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
            return std::nullopt;
        for (;;) {
            fs::path kept = FreeDamagedName(file);
            if (link(target.c_str(), kept.c_str()) == 0)
                return kept;
            if (errno != EEXIST)
                return std::nullopt;
        }
    } catch (const FileError&) {
        return std::nullopt;
    }
}

fs::path FreeDamagedName(const fs::path& file) {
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
        fs::path name = fmt::format("{0}.damaged-{1}", file.string(), number);
        // A name that cannot even be looked at is given as well, so that the rename reports why.
        std::error_code error;
        if (fs::symlink_status(name, error).type() == fs::file_type::not_found || error)
            return name;
    }
}

} // namespace host
