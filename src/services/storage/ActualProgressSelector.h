#pragma once

#include "framework/Prelude.h"

namespace services {

class CloudSaveProvider;
class ProgressParser;
struct PlayerProgress;

/// After a sign-in, compares the device's progress with the cloud's and makes one of them the player's.
class ActualProgressSelector final : public Owner {
public:
    /// From this battle level on, a copy is worth asking about.
    static constexpr int MajorBattleLevel = 3;

    INJECT(ActualProgressSelector(CloudSaveProvider& provider, ProgressParser& progressParser));
    ~ActualProgressSelector() override;

    /// Throws when either copy cannot be fetched or read.
    Task<> CacheProgresses();

    bool IsCloudProgressEmpty() const { return _cloudProgressJson.empty(); }
    bool HasMajorDiff() const;
    std::string GetProgressInfoDescr() const;

    /// Ends the pending choice. It throws, leaving both copies as they were, when the device cannot be written;
    /// a cloud that fails is tried again until it accepts.
    Task<> OverrideProgress(bool useLocal);

private:
    Task<> RetryUpload();
    std::array<const PlayerProgress*, 2> CachedCopies() const;

    CloudSaveProvider& _provider;
    ProgressParser& _progressParser;
    std::string _cloudProgressJson;
    std::unique_ptr<PlayerProgress> _localProgress;
    std::unique_ptr<PlayerProgress> _cloudProgress;
};

} // namespace services
