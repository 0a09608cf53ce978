#include "services/storage/CloudSaveProvider.h"

#include "data/debug/CommonDebugger.h"
#include "data/localization/LocalizationService.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "framework/time/DebugUtils.h"
#include "services/analytics/MobileAnalyticsHandler.h"
#include "services/auth/AuthService.h"
#include "services/storage/ProgressParser.h"
#include "ui/popups/InfoPushService.h"

#include <fstream>

namespace services {
namespace {

constexpr const char* DocumentKey = "progress";
constexpr const char* AnalyticsIdsKey = "MobileAnalyticsIds";
/// Present while the device holds a save that the cloud has not accepted.
constexpr const char* NotInCloudKey = "CloudSaveProvider.NotInCloud";
constexpr const char* ChoicePendingKey = "CloudSaveProvider.ChoicePending";
/// In the working directory.
constexpr const char* TxtProgressPath = "_progress.txt";

IPreferences& Device() {
    return Platform::Get<IPreferences>();
}

ICloudStore& Cloud() {
    return Platform::Get<IOnlineKit>().Cloud();
}

bool ShouldLoadFromTxt() {
    const data::CommonDebugger* debugger = data::CommonDebugger::Instance();
    return debugger && debugger->UseTxtFileProgress();
}

/// The file holds the document, or the document as a JSON string, as it looks when copied out of the cloud.
StoredValues LoadProgressFromTxt() {
    std::ifstream file(TxtProgressPath, std::ios::binary);
    const std::string content(std::istreambuf_iterator<char>(file), {});
    const std::string_view trimmed = strings::Trim(content);
    std::string text(trimmed);
    if (trimmed.size() >= 2 && trimmed.starts_with('"') && trimmed.ends_with('"'))
        FromJsonText(trimmed, text);
    return {{DocumentKey, text}};
}

bool SaveProgressToTxt(const std::string& text) {
    return static_cast<bool>(std::ofstream(TxtProgressPath, std::ios::binary) << text << std::flush);
}

} // namespace

CloudSaveProvider::CloudSaveProvider(AuthService& authService, ui::InfoPushService& infoPushService)
    : _authService(authService), _infoPushService(infoPushService) {}

bool CloudSaveProvider::HasProgress() {
    return Device().HasKey(DocumentKey);
}

std::string CloudSaveProvider::ProgressKey() const {
    return DocumentKey;
}

Task<StoredValues> CloudSaveProvider::Load(ProgressCheck judge) {
    if (ShouldLoadFromTxt()) {
        Device().AllowWrites();
        co_return LoadProgressFromTxt();
    }
    if (!_authService.IsSignedIn() || (HasProgress() && Device().HasKey(NotInCloudKey))) {
        if (std::optional<StoredValues> device = LoadReadableLocalProgress(judge)) {
            Device().AllowWrites();
            co_return *device;
        }
        // With no copy to play from, the start stops, and nothing on the device is touched.
        if (!_authService.IsSignedIn())
            Fail(ProgressParser::DamagedText);
        // A marked copy that cannot be read gives way to the cloud's, as a store damaged as a whole does.
        Log::Error("[CloudSaveProvider] The progress on the device is damaged; the cloud's copy is asked for");
    }

    std::optional<StoredValues> cloud;
    try {
        cloud = co_await LoadCloudProgress();
    } catch (const CloudValuesDamagedError&) {
        // As damaged as a progress that cannot be read, and treated alike.
    }
    const Verdict verdict = cloud ? judge(cloud->GetOr(DocumentKey)) : Verdict{Verdict::Kind::Unsound, ""};
    // A cloud copy that holds nothing of a game is no copy: taking it would put a new game over the device's.
    if (verdict.Is == Verdict::Kind::Empty) {
        std::optional<StoredValues> device = LoadReadableLocalProgress(judge);
        if (!device)
            Fail(ProgressParser::DamagedText);
        Device().AllowWrites();
        co_return *device;
    }
    // Where the cloud's copy may serve, the device's copies are judged as at a start without the cloud, so that each
    // is kept as it would be there, and the cloud's is weighed against the one that would serve there. They are only
    // looked at, so that none that does not serve tells anything but its keeping; whether one holds a game at all is
    // weighed all the same, as it decides which would serve. A store whose own progress cannot be read is judged
    // below, where what serves in its place may speak for the mark.
    if (verdict.Is == Verdict::Kind::Sound) {
        const OnlyLooking looking(true);
        if (judge(Device().GetString(DocumentKey)).Is != Verdict::Kind::Unsound)
            Device().Judge(DocumentKey, judge);
    }
    // A cloud copy whose reading leaves something out gives way to a whole one on the device, which holds what it lost.
    const bool givesWay = verdict.Is == Verdict::Kind::Sound && !verdict.Lost.empty() &&
                          IsDeviceCopyWhole(judge, cloud->GetOr(DocumentKey));
    if (verdict.Is == Verdict::Kind::Sound && !givesWay) {
        // What the cloud's reading lost is lost to the first save too, which goes over it: it is kept as it was first.
        if (!verdict.Lost.empty()) {
            const std::string kept = co_await SetCloudCopyAside(*cloud);
            Log::Error("[CloudSaveProvider] The progress in the cloud is kept as it was as '{0}' before a save goes "
                       "over it: {1}",
                       kept, verdict.Why);
        }
        // The device's copy is about to be written over, so it is judged too: one that cannot be read is kept.
        // Only looked at, so that one that does not serve tells nothing of its repairs.
        const std::string device = Device().GetString(DocumentKey);
        const auto isUnsound = [&] {
            const OnlyLooking looking;
            return judge(device).Is == Verdict::Kind::Unsound;
        };
        if (device != cloud->GetOr(DocumentKey) && isUnsound()) {
            // What serves on the device in its place, as its spare or a whole store that a cut-short write left, may
            // be a save that the cloud never got: marked so, it serves, as such a copy in the store itself does.
            if (std::optional<StoredValues> local = LoadReadableLocalProgress(judge);
                local && Device().HasKey(NotInCloudKey)) {
                Device().AllowWrites();
                co_return *local;
            }
        }
        // The store holds what serves before the temporaries beside it go, so that a whole one of the cloud's game,
        // as a killed write of it leaves, goes untold as one of the device's own game does.
        Device().SetString(DocumentKey, cloud->GetOr(DocumentKey));
        Device().AllowWrites();
        co_return *cloud;
    }

    // The device's copy takes the place of a damaged one in the cloud, if it is there to take it.
    std::optional<StoredValues> device = LoadReadableLocalProgress(judge);
    if (!device || device->GetOr(DocumentKey).empty()) {
        if (!cloud)
            Fail(ProgressParser::DamagedText);
        co_return *cloud;
    }
    const bool isSetAside = cloud.has_value();
    std::string kept;
    if (cloud)
        kept = co_await SetCloudCopyAside(std::move(*cloud));
    // Until the cloud has the device's copy, the next start takes that one without asking the cloud.
    Device().AllowWrites();
    Device().SetString(NotInCloudKey, "1");
    if (givesWay)
        Log::Error("[CloudSaveProvider] The progress in the cloud will not serve: {0}. It has been set aside as '{1}'; "
                   "the device's copy, which holds what it lost, serves in its place",
                   verdict.Why, kept);
    // A player's values that cannot be read at all are kept aside by the store itself, as the first save reaches it.
    else if (isSetAside)
        Log::Error("[CloudSaveProvider] The progress in the cloud is damaged and has been set aside; the device's copy "
                   "serves in its place");
    else
        Log::Error("[CloudSaveProvider] The progress in the cloud is damaged; the device's copy serves in its place, "
                   "and the first save that reaches the cloud sets the damaged one aside");
    co_return *device;
}

StoredValues CloudSaveProvider::LoadLocalProgress() {
    return {{DocumentKey, Device().GetString(DocumentKey)}};
}

std::optional<StoredValues> CloudSaveProvider::LoadReadableLocalProgress(const ProgressCheck& judge) {
    // The store tells of what it finds, and keeps whichever copy will not serve.
    if (!Device().Judge(DocumentKey, judge))
        return std::nullopt;
    return LoadLocalProgress();
}

Task<std::string> CloudSaveProvider::SetCloudCopyAside(StoredValues cloud) {
    // A copy is kept once, as at a start that ended before a save reached the cloud.
    const std::string prefix = fmt::format("{0}.damaged-", DocumentKey);
    for (const auto& [name, value] : cloud) {
        if (name.starts_with(prefix) && value == cloud.at(DocumentKey))
            co_return name;
    }
    std::string key;
    for (int number = 1; key.empty() || cloud.contains(key); ++number)
        key = fmt::format("{0}.damaged-{1}", DocumentKey, number);
    try {
        co_await Cloud().Save({{key, cloud.at(DocumentKey)}});
    } catch (const CloudStoreError& error) {
        LogError(error);
        throw;
    }
    co_return key;
}

bool CloudSaveProvider::IsDeviceCopyWhole(const ProgressCheck& judge, const std::string& cloud) {
    const std::string device = Device().GetString(DocumentKey);
    if (device == cloud)
        return false;
    // Only looked at, so that a copy that will not serve tells nothing; one that serves tells what it finds as the
    // store judges it. One from which a new game would begin holds nothing of what the cloud's lost.
    const OnlyLooking looking(true);
    const Verdict looked = judge(device);
    return looked.Is == Verdict::Kind::Sound && looked.Lost.empty();
}

Task<StoredValues> CloudSaveProvider::LoadCloudProgress() {
    try {
        co_return co_await Cloud().LoadAll();
    } catch (const CloudStoreError& error) {
        LogError(error);
        throw;
    }
}

Task<bool> CloudSaveProvider::Save(StoredValues values) {
    // A save refused during a deletion is repeated, in case the deletion fails.
    if (_mode != Mode::Saving)
        co_return _mode == Mode::Closed;

    const std::string text = values.at(DocumentKey);
    const bool usesCloud = _authService.IsSignedIn() && !IsChoicePending();
    if (!Device().Apply({{DocumentKey, text}, {NotInCloudKey, "1"}}) ||
        (ShouldLoadFromTxt() && !SaveProgressToTxt(text))) {
        NoteFailure(WriteFailure::Device);
        // The cloud may keep what the device cannot. The save comes again every frame, but is uploaded once.
        if (usesCloud && text != _textOnlyInCloud && co_await SaveToCloud(std::move(values)))
            _textOnlyInCloud = text;
        co_return false;
    }
    _textOnlyInCloud.clear();
    if (_failure == WriteFailure::Device)
        _failure = WriteFailure::None;

    if (usesCloud) {
        if (!co_await SaveToCloud(std::move(values)))
            co_return false;
        if (Device().GetString(DocumentKey) == text)
            Device().DeleteKey(NotInCloudKey);
    }
    _failure = WriteFailure::None;
    co_return true;
}

Task<bool> CloudSaveProvider::SaveToCloud(StoredValues values) {
    if (MobileAnalyticsHandler* analytics = StatisticsService::FindMobileAnalyticsHandler()) {
        if (std::optional<std::string> ids = analytics->TryGetMobileAnalyticsIds())
            values.Set(AnalyticsIdsKey, std::move(*ids));
    }
    try {
        std::vector<std::string> reply;
        for (const auto& [key, receipt] : co_await Cloud().Save(std::move(values)))
            reply.push_back(fmt::format("[{0}, {1}]", key, receipt));
        Log::Info(fmt::format("Saved cloud data {0}", fmt::join(reply, ",")));
        co_return true;
    } catch (const CloudStoreError& error) {
        // The news of a failing cloud says that the device has the progress, so a failing device comes first.
        if (_failure != WriteFailure::Device && NoteFailure(WriteFailure::Cloud))
            LogError(error);
        co_return false;
    }
}

void CloudSaveProvider::LogError(const CloudStoreError& error) {
    const std::string text = fmt::format("{0}, {1}", error.Code(), error.what());
    // A developer is shown the store's own words at once; a player hears of it in plainer terms, or not at all.
    if (DebugUtils::IsDebug())
        Launch(_infoPushService.Show(ui::CustomErrorInfoState(text)));
    else
        Log::Error(text);
}

bool CloudSaveProvider::NoteFailure(WriteFailure failure) {
    if (std::exchange(_failure, failure) == failure)
        return false;
    Launch(TellPlayer(failure));
    return true;
}

Task<> CloudSaveProvider::TellPlayer(WriteFailure failure) {
    // Showing at once would replace a question that the player has yet to answer.
    do {
        co_await NextFrame();
    } while (_infoPushService.IsShown());

    if (_failure == failure) {
        const std::optional<std::string> link = Device().BrokenLink();
        const std::string text = failure == WriteFailure::Cloud    ? "#cloud_save_failed_descr"
                                 : Device().IsTakenByAnotherGame() ? "#device_save_taken_descr"
                                 : link ? data::LocalizationService::Localize("#device_save_link_descr", *link)
                                 : Device().IsWriteRefused() ? "#device_save_refused_descr"
                                                             : "#device_save_failed_descr";
        co_await _infoPushService.Show(ui::GenericInfoState("#save_failed_title", text, [] {}));
    }
}

Task<> CloudSaveProvider::DeleteProgress() {
    const Mode previous = std::exchange(_mode, Mode::Deleting);
    try {
        co_await Cloud().DeleteAll();
    } catch (const CloudStoreError& error) {
        _mode = previous;
        LogError(error);
        throw;
    }
    _mode = previous;
    _textOnlyInCloud.clear();
    if (!Device().DeleteAll())
        Fail("The progress could not be deleted from the device");
    Log::Info("Successfully deleted progress");
}

bool CloudSaveProvider::IsChoicePending() {
    return Device().HasKey(ChoicePendingKey);
}

bool CloudSaveProvider::SetChoicePending(bool isPending) {
    return isPending ? Device().SetInt(ChoicePendingKey, 1) : Device().DeleteKey(ChoicePendingKey);
}

bool CloudSaveProvider::KeepDeviceCopy() {
    return Device().Apply({{NotInCloudKey, "1"}, {ChoicePendingKey, std::nullopt}});
}

bool CloudSaveProvider::AdoptCloudCopy(const std::string& progress) {
    if (!Device().Apply({{DocumentKey, progress}, {NotInCloudKey, std::nullopt}, {ChoicePendingKey, std::nullopt}}))
        return false;
    _mode = Mode::Closed;
    return true;
}

} // namespace services
