#pragma once

// What every file operation of the game shares: the error that a refused operation throws, and the descriptor that
// closes itself.

#include "engine/core/Error.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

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

/// Whether the error number says that the file or folder may not be written at all.
bool IsRefusal(int error);

/// Throws a `FileError` that names the action, the path and the system's reason.
[[noreturn]] void FailOn(std::string_view action, const std::filesystem::path& path, int error);

/// Throws the `UnreadableFileError` of a loop of links.
[[noreturn]] void FailOnLinkLoop(const std::filesystem::path& file);

/// The reason given for what is no regular file.
constexpr std::string_view NotRegular = "it is not a regular file";

/// An open file descriptor, closed with its owner.
class Descriptor {
public:
    explicit Descriptor(int value) : _value(value) {}
    Descriptor(Descriptor&& other) noexcept : _value(std::exchange(other._value, -1)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();

    bool IsOpen() const { return _value >= 0; }
    int Get() const { return _value; }
    /// Hands the descriptor over to a caller that closes it.
    int Release() { return std::exchange(_value, -1); }

private:
    int _value;
};

} // namespace host
