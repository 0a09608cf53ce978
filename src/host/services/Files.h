#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace host {

/// None when there is no such file; throws when there is one that cannot be read.
std::optional<std::string> ReadFileIfExists(const std::filesystem::path& file);

/// Replaces the file, owner-only, so that after any crash it holds either its old content or the new. Throws.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view content);

/// Creates the folder, and any missing parents, for its owner alone. Throws.
void CreatePrivateDirectory(const std::filesystem::path& folder);

/// Keeps a second process off the data directory. The system lifts the lock when its holder dies.
class DataDirectoryLock {
public:
    explicit DataDirectoryLock(const std::filesystem::path& folder);
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;
    ~DataDirectoryLock();

private:
    int _descriptor;
};

} // namespace host
