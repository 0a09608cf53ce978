#pragma once

#include "services/progress/ISaveLoadService.h"

namespace framework {
class ITimeService;
}

namespace services {

class ISaveLoadProvider;
class ProgressParser;

/// Collects the requests to save since the last write, so that a stored document can be traced to its causes.
class SaveReasonLogger {
public:
    void LogSaving(SaveReason reason, const std::string& info);
    /// The collected lines as one text; they are then forgotten.
    std::string ExtractLastLogs();

private:
    std::vector<std::string> _logs;
};

/// Turns any number of requests into as few writes as possible, repeating a failed one every frame.
class SaveLoadService final : public Owner, public ISaveLoadService, public ISaveLoadService_Debug {
public:
    INJECT(SaveLoadService(SaveReasonLogger& reasonLogger, ProgressParser& progressParser,
                           ISaveLoadProvider& saveLoadProvider, ITimeService& time));
    ~SaveLoadService() override;

    /// Whether the device holds a progress.
    static bool HasProgress();

    PlayerProgress& Progress() const override;
    bool IsProgressLoaded() const override { return _isLoaded; }

    Task<> LoadProgress() override;
    void SaveProgress(SaveReason reason, const std::string& info) override;
    Task<> DeleteProgress() override;
    void Dispose() override;

    bool IsSaveBlocked() const override { return _isSaveBlocked; }
    void SetSaveBlocked(bool isBlocked) override { _isSaveBlocked = isBlocked; }

private:
    bool CanWrite() const { return IsProgressLoaded() && !_isDeleting; }
    void ScheduleWrite();
    Task<> DelayedSaveAsync();
    Task<> SaveProgressToProvider();
    /// For when there will be no next frame.
    void WritePendingNow();

    SaveReasonLogger& _reasonLogger;
    ProgressParser& _progressParser;
    ISaveLoadProvider& _saveLoadProvider;
    ITimeService& _time;
    /// What the judge given to the stores reaches the parser through, for as long as this service lives.
    std::shared_ptr<ProgressParser*> _parser;

    std::unique_ptr<PlayerProgress> _progress;
    bool _isLoaded = false;
    bool _isDeleting = false;
    bool _isSaveBlocked = false;
    bool _isSavingScheduled = false;
    /// Something changed after the last snapshot, or that snapshot's write failed.
    bool _hasUnsavedChanges = false;
    /// A save was asked for after the last snapshot was made.
    bool _hasNewRequests = false;
    /// The last snapshot, until it is written.
    std::string _pendingText;
    std::string _lastWriteFailure;
};

} // namespace services
