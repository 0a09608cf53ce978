#pragma once

#include <filesystem>

namespace host {

/// Mounts the assets that the build generates, and over them `folder` (the checkout's own when it is empty).
void MountAssets(const std::filesystem::path& folder = {});

} // namespace host
