/*
 * Turns system error numbers into exceptions that name the file, and closes descriptors when their
 * owner goes.
 */
#include "host/services/FileError.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

namespace host {

namespace fs = std::filesystem;

// A full disk, ENOSPC, gives false here, as freeing space can mend it.
bool IsRefusal(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

bool FileError::IsRefused() const {
    return IsRefusal(_code);
}

// EINVAL is none of the codes that IsRefusal accepts, so IsRefused is false for these errors.
UnreadableFileError::UnreadableFileError(const fs::path& file, std::string_view reason)
    : FileError(fmt::format("Cannot read '{0}': {1}", file.string(), reason), EINVAL, std::string(reason)) {}

void FailOn(std::string_view action, const fs::path& path, int error) {
    throw FileError(fmt::format("Cannot {0} '{1}': {2}", action, path.string(), std::strerror(error)), error,
                    std::strerror(error));
}

void FailOnLinkLoop(const fs::path& file) {
    throw UnreadableFileError(file, "it is a loop of links that leads to no file");
}

Descriptor::~Descriptor() {
    if (IsOpen())
        close(_value);
}

} // namespace host
