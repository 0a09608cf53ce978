#pragma once

#include "engine/platform/OnlineKit.h"

#include <filesystem>
#include <memory>

namespace host {

/// The online services played by a folder, which several installations may share. It holds one file of values for each
/// player, and the digests of the session tokens given out. The account name takes the place of the account portal.
std::shared_ptr<engine::IOnlineKit> CreateLocalOnlineKit(const std::filesystem::path& dataDirectory,
                                                         const std::filesystem::path& cloudFolder,
                                                         const std::string& accountName);

} // namespace host
