/*
 * Loads whole data files into memory under a size cap, and tells a missing file, a damaged one and
 * a failed read apart. ReadDataFile goes through ReadFileIfExists, which opens the file and has
 * RequireRegularFile check the descriptor before the first read. A missing file comes back as
 * none, one of the wrong kind or size as an UnreadableFileError, and other system errors as a
 * plain FileError.
 */
#include "host/services/DataFileReading.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace host {

namespace fs = std::filesystem;

struct stat RequireRegularFile(const Descriptor& opened, std::string_view action, const fs::path& file) {
    struct stat status{};
    if (fstat(opened.Get(), &status) != 0)
        FailOn(action, file, errno);
    if (!S_ISREG(status.st_mode))
        throw UnreadableFileError(file, NotRegular);
    return status;
}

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
    // A file of exactly 16777216 bytes still passes; one byte more is refused before anything is
    // read.
    if (static_cast<uintmax_t>(status.st_size) > LargestDataFile)
        throw UnreadableFileError(file, fmt::format("at {0} bytes it is over the cap of {1} MiB, larger than any save, "
                                                    "and is left unread",
                                                    status.st_size, LargestDataFile >> 20));

    // The size that the file reports is no bound: one of the system's own files may report none and never end.
    std::string content;
    std::array<char, 16384> buffer{};
    // Zero bytes mean the end of the file and end the loop. A read that a signal interrupts
    // returns -1 with EINTR, adds nothing and is tried again.
    while (const ssize_t count = read(input.Get(), buffer.data(), buffer.size())) {
        if (count > 0)
            content.append(buffer.data(), count);
        else if (errno != EINTR)
            FailOn("read", file, errno);
        // Checked after each append, so the text passes the cap by at most one buffer, 16384
        // bytes, before the read stops.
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
        // This handler must stand before the one for FileError, its base class, which would
        // otherwise rethrow the error instead of letting the file count as damaged.
        engine::Log::Error(error.what());
    } catch (const FileError&) {
        throw;
    } catch (const std::exception&) {
    }
    isDamaged = true;
    return std::nullopt;
}

} // namespace host
