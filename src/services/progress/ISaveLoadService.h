#pragma once

#include "framework/Prelude.h"
#include "services/progress/SaveReason.h"

namespace services {

struct PlayerProgress;

/// Owns the player's progress. Everyone edits their own section in place and then asks for a save.
class ISaveLoadService : public IDisposable {
public:
    /// An error until `LoadProgress` has finished. A progress that was deleted, or whose service was disposed, can
    /// still be read by whatever runs until the game ends, but it no longer counts as loaded and is never written.
    virtual PlayerProgress& Progress() const = 0;
    virtual bool IsProgressLoaded() const = 0;

    virtual Task<> LoadProgress() = 0;
    /// Returns at once. All the requests of a frame become one write in the next.
    virtual void SaveProgress(SaveReason reason, const std::string& info) = 0;
    virtual Task<> DeleteProgress() = 0;
};

/// The cheat that drops requests to save. It works in debug runs only.
class ISaveLoadService_Debug {
public:
    virtual ~ISaveLoadService_Debug() = default;

    virtual bool IsSaveBlocked() const = 0;
    virtual void SetSaveBlocked(bool isBlocked) = 0;
};

} // namespace services
