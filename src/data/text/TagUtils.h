#pragma once

namespace data {

/// What a log message begins with, to name the discipline that must act on it.
struct TagUtils {
    static constexpr const char* GD = "[GD]";
    static constexpr const char* Tech = "[Tech]";
    static constexpr const char* Client = "[Client]";
    static constexpr const char* QA = "[QA]";
    static constexpr const char* ToDo = "[ToDo]";
    static constexpr const char* Temp = "[Temp]";
};

} // namespace data
