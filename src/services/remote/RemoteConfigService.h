#pragma once

#include "framework/Prelude.h"

namespace services {

/// Texts published from outside the build, fetched once at start-up.
class IRemoteConfigService {
public:
    virtual ~IRemoteConfigService() = default;

    virtual bool IsLoaded() const = 0;
    /// Starts the fetch; its end is seen through `IsLoaded`.
    virtual void Load() = 0;
    /// Empty for an unknown key.
    virtual std::string GetValue(const std::string& key) const = 0;
    virtual std::vector<std::string> GetKeysByPrefix(const std::string& prefix) const = 0;
};

/// Tries the fetch three times, and after that lets the game go on with no values.
class RemoteConfigService final : public Owner, public IRemoteConfigService {
public:
    static constexpr int MaxRetryAttempts = 3;
    static constexpr int InitialRetryDelayMs = 1000;

    bool IsLoaded() const override { return _isLoaded; }
    void Load() override;
    std::string GetValue(const std::string& key) const override;
    std::vector<std::string> GetKeysByPrefix(const std::string& prefix) const override;

private:
    Task<> FetchWithRetry();

    bool _isLoaded = false;
};

} // namespace services
