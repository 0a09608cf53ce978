#pragma once

#include "engine/platform/Preferences.h"
#include "framework/Prelude.h"

namespace services {

/// Stored texts by key.
using StoredValues = OrderedMap<std::string, std::string>;
/// Whether a stored text of the progress can be read as one, and holds a game.
using ProgressCheck = std::function<Verdict(const std::string& text)>;

/// Where the progress document lives between runs.
class ISaveLoadProvider {
public:
    virtual ~ISaveLoadProvider() = default;

    virtual std::string ProgressKey() const = 0;
    /// The copy to play from. When the one that would serve is damaged or empty (as `judge` finds it) and another one
    /// that holds a game is left, the device's spare or the device's copy in place of the cloud's, that one serves and
    /// the other is set aside. Otherwise the damaged one is given, and nothing is touched. A cloud that cannot be read
    /// makes this throw; it never passes for an empty one. Nothing is written on the device before this has found a
    /// copy to play from.
    virtual Task<StoredValues> Load(ProgressCheck judge) = 0;
    /// True when every store accepted the values. The device is written before the first wait, so a caller that is
    /// shutting down may drop the task.
    virtual Task<bool> Save(StoredValues values) = 0;
    /// Throws when it fails, and the progress then stays.
    virtual Task<> DeleteProgress() = 0;
    virtual StoredValues LoadLocalProgress() = 0;
    virtual Task<StoredValues> LoadCloudProgress() = 0;
};

} // namespace services
