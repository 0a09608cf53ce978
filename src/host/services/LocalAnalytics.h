#pragma once

#include <filesystem>
#include <string>

namespace host {

/// When the analytics file would pass this size it becomes the one older file that is kept.
inline constexpr size_t MaxAnalyticsFileBytes = size_t{512} << 10;

/// Installs the four analytics providers. Each appends lines of time, provider, name and parameters, separated by
/// tabs, to `file`; nothing leaves the machine.
void InstallLocalAnalytics(const std::filesystem::path& file, const std::string& deviceId);

} // namespace host
