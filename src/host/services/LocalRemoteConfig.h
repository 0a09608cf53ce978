#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/platform/RemoteConfigSource.h"

#include <filesystem>

namespace host {

/// The remote configuration from an optional JSON file. A member that is not a text stands for its own JSON.
class LocalRemoteConfig final : public engine::Tracked, public engine::IRemoteConfigSource {
public:
    explicit LocalRemoteConfig(std::filesystem::path file) : _file(std::move(file)) {}

    engine::Task<engine::FetchStatus> Fetch(engine::TimeSpan cacheExpiration) override;
    engine::Task<bool> Activate() override;
    std::string GetValue(const std::string& key) const override { return _active.GetOr(key); }
    std::vector<std::string> GetKeysByPrefix(const std::string& prefix) const override;

private:
    std::filesystem::path _file;
    engine::OrderedMap<std::string, std::string> _fetched;
    engine::OrderedMap<std::string, std::string> _active;
};

} // namespace host
