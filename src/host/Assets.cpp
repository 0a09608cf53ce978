/*
 * The order of the two mounts matters: the second lies over the first, so generated assets come
 * first.
 */
#include "host/Assets.h"

#include "engine/assets/Resources.h"
#include "host/BuildPaths.h"

namespace host {

void MountAssets(const std::filesystem::path& folder) {
    engine::Resources::Mount(std::filesystem::path(BuildFolder) / "assets");
    engine::Resources::Mount(folder.empty() ? std::filesystem::path(SourceFolder) / "assets" : folder);
}

} // namespace host
