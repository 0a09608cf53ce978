#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>

namespace engine {

/// A failure of the program or of its data, with a message meant for the log.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void FailWith(fmt::string_view format, fmt::format_args arguments);

/// Throws an `Error` with a formatted message.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<const Args&...> format, const Args&... arguments) {
    FailWith(format, fmt::make_format_args(arguments...));
}

} // namespace engine
