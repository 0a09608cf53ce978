#include "services/progress/SaveLoadService.h"

#include "framework/time/DebugUtils.h"
#include "framework/time/ITimeService.h"
#include "services/progress/PlayerProgress.h"
#include "services/storage/CloudSaveProvider.h"
#include "services/storage/ProgressParser.h"

#include <nlohmann/json.hpp>

namespace services {

void SaveReasonLogger::LogSaving(SaveReason reason, const std::string& info) {
    _logs.push_back(fmt::format("{0}: {1}", reason, info));
    Log::Info("[SaveReasonLogger] {0}", _logs.back());
}

std::string SaveReasonLogger::ExtractLastLogs() {
    const std::vector<std::string> logs = std::exchange(_logs, {});
    return logs.empty() ? "<no save logs>" : fmt::format("{0}", fmt::join(logs, "\n"));
}

SaveLoadService::SaveLoadService(SaveReasonLogger& reasonLogger, ProgressParser& progressParser,
                                 ISaveLoadProvider& saveLoadProvider, ITimeService& time)
    : _reasonLogger(reasonLogger),
      _progressParser(progressParser),
      _saveLoadProvider(saveLoadProvider),
      _time(time),
      _parser(std::make_shared<ProgressParser*>(&progressParser)) {
    Listen(Engine::Current().Quitting, [this] { WritePendingNow(); });
}

SaveLoadService::~SaveLoadService() = default;

bool SaveLoadService::HasProgress() {
    return CloudSaveProvider::HasProgress();
}

PlayerProgress& SaveLoadService::Progress() const {
    if (!_progress)
        Fail("The progress is not loaded");
    return *_progress;
}

Task<> SaveLoadService::LoadProgress() {
    // The copies that were checked are kept as they were read then, so that each is read, and its repairs told, once:
    // the one that serves need not be the last one checked, and a copy may be judged again, as the device's is once
    // the cloud's gives way to it.
    struct Copy {
        std::string Text;
        std::unique_ptr<PlayerProgress> Progress;
        Verdict Judged;
    };
    using Checked = std::vector<Copy>;
    const auto checked = std::make_shared<Checked>();
    // The stores may keep the judge as long as they live, to tell which game a copy that they keep aside holds: then
    // it only looks, and tells nothing. It gathers the copies only while this load runs, and once this service is gone
    // it judges nothing.
    const std::weak_ptr<ProgressParser*> parser = _parser;
    const std::weak_ptr<Checked> loading = checked;
    const StoredValues values = co_await _saveLoadProvider.Load([parser, loading](const std::string& text) {
        const std::shared_ptr<ProgressParser*> judge = parser.lock();
        if (!judge)
            return Verdict{Verdict::Kind::Unsound, "the game that would judge it has ended"};
        std::unique_ptr<PlayerProgress> progress;
        const bool isTold = !OnlyLooking::IsOn();
        // A text that is no JSON at all would be reported as an error, which a copy that is only looked at is not. No
        // text is no progress yet, as a judging finds.
        if (!isTold && !text.empty() && !nlohmann::json::accept(text))
            return Verdict{Verdict::Kind::Unsound, "it is not JSON"};
        const std::shared_ptr<Checked> copies = isTold ? loading.lock() : nullptr;
        if (copies) {
            if (const auto found = std::ranges::find(*copies, text, &Copy::Text); found != copies->end())
                return found->Judged;
        }
        Verdict verdict = (*judge)->Judge(text, progress, !isTold, OnlyLooking::IsGameWeighed());
        if (copies)
            copies->push_back({text, std::move(progress), verdict});
        return verdict;
    });
    const std::string key = _saveLoadProvider.ProgressKey();
    const auto served =
        std::ranges::find_if(*checked, [&](const Copy& copy) { return copy.Text == values.GetOr(key); });
    _progress =
        served != checked->end() && served->Progress ? std::move(served->Progress) : _progressParser.Parse(values, key);
    _time.Resume(_progress->Core.Clock);
    _pendingText.clear();
    _isLoaded = true;
}

void SaveLoadService::SaveProgress(SaveReason reason, const std::string& info) {
    if (DebugUtils::IsDebug() && _isSaveBlocked) {
        Log::Info("|Save is blocked| {0}: {1}", reason, info);
        return;
    }
    if (!IsProgressLoaded())
        return;
    _reasonLogger.LogSaving(reason, info);
    _hasUnsavedChanges = true;
    _hasNewRequests = true;
    ScheduleWrite();
}

Task<> SaveLoadService::DeleteProgress() {
    _isDeleting = true;
    try {
        // A write still under way would put the document back.
        if (_isSavingScheduled)
            co_await WaitUntil([this] { return !_isSavingScheduled; });
        co_await _saveLoadProvider.DeleteProgress();
    } catch (const OperationCanceled&) {
        throw;
    } catch (const std::exception&) {
        // One of the stores may have been emptied already.
        _isDeleting = false;
        _hasUnsavedChanges = true;
        ScheduleWrite();
        throw;
    }
    _isDeleting = false;
    _isLoaded = false;
}

void SaveLoadService::Dispose() {
    SaveProgress(SaveReason::OnDispose, "");
    WritePendingNow();
    _isLoaded = false;
}

void SaveLoadService::ScheduleWrite() {
    if (!_isSavingScheduled)
        Launch(DelayedSaveAsync());
}

Task<> SaveLoadService::DelayedSaveAsync() {
    _isSavingScheduled = true;
    while (_hasUnsavedChanges && CanWrite()) {
        co_await NextFrame();
        if (_hasUnsavedChanges && CanWrite())
            co_await SaveProgressToProvider();
    }
    _isSavingScheduled = false;
}

Task<> SaveLoadService::SaveProgressToProvider() {
    _hasUnsavedChanges = false;
    bool isWritten = false;
    try {
        // Each text keeps the latest moment shown as it is made, from which the next start goes on, and so does the
        // installation's own record. A write that is repeated with nothing new asked for sends the same text again,
        // so that what it holds is never newer than the time it keeps.
        if (std::exchange(_hasNewRequests, false) || _pendingText.empty()) {
            const KeptTime kept = _time.Keep();
            static_cast<KeptTime&>(_progress->Core.Clock) = kept;
            _pendingText = ToJsonText(*_progress);
            _time.Record(kept);
        }
        StoredValues values;
        values.Add(_saveLoadProvider.ProgressKey(), _pendingText);
        values.Add("saveReasons", _reasonLogger.ExtractLastLogs());
        isWritten = co_await _saveLoadProvider.Save(std::move(values));
        _lastWriteFailure.clear();
        if (isWritten)
            _pendingText.clear();
    } catch (const OperationCanceled&) {
        throw;
    } catch (const std::exception& failure) {
        // The write is repeated every frame; the same failure is logged once.
        if (std::exchange(_lastWriteFailure, failure.what()) != failure.what())
            Log::Error("[SaveLoadService] The progress was not saved: {0}", failure.what());
    }
    if (!isWritten)
        _hasUnsavedChanges = true;
}

void SaveLoadService::WritePendingNow() {
    // The provider writes the device before its first wait, so nothing is lost if the rest never runs.
    if (_hasUnsavedChanges && CanWrite())
        Launch(SaveProgressToProvider());
}

} // namespace services
