#include "services/storage/ActualProgressSelector.h"

#include "data/localization/LocalizationService.h"
#include "engine/platform/OnlineKit.h"
#include "services/progress/PlayerProgress.h"
#include "services/storage/CloudSaveProvider.h"
#include "services/storage/ProgressParser.h"

namespace services {
namespace {

constexpr float UploadRetrySeconds = 1;

std::string Describe(const PlayerProgress& progress) {
    const size_t purchases =
        progress.Purchases.GetBoughtConsumables().size() + progress.Purchases.GetBoughtNonConsumables().size();
    return data::LocalizationService::Localize(
        "#found_progress_info",
        {{"%stage%", std::to_string(progress.Battles.BattleLevel)}, {"%purchases%", std::to_string(purchases)}});
}

} // namespace

ActualProgressSelector::ActualProgressSelector(CloudSaveProvider& provider, ProgressParser& progressParser)
    : _provider(provider), _progressParser(progressParser) {}

ActualProgressSelector::~ActualProgressSelector() = default;

Task<> ActualProgressSelector::CacheProgresses() {
    const std::string key = _provider.ProgressKey();
    _localProgress = _progressParser.Parse(_provider.LoadLocalProgress(), key);

    std::optional<StoredValues> cloud;
    try {
        cloud = co_await _provider.LoadCloudProgress();
    } catch (const CloudValuesDamagedError&) {
        // As damaged as a progress that cannot be read, and treated alike.
    }
    _cloudProgressJson = cloud ? cloud->GetOr(key) : "";
    _cloudProgress = _progressParser.TryParse(_cloudProgressJson);
    // A cloud copy without a game is no copy at all: taking it would put a new game over the device's.
    if (_cloudProgress && _progressParser.MakesANewGame(*_cloudProgress))
        _cloudProgressJson.clear();
    if (cloud && _cloudProgress)
        co_return;

    // As at the start, a damaged cloud copy is kept aside and the device's takes its place as if the cloud had none.
    if (cloud)
        co_await _provider.SetCloudCopyAside(std::move(*cloud));
    Log::Error("[ActualProgressSelector] The progress in the cloud is damaged and has been set aside; the device's "
               "copy serves in its place");
    _cloudProgressJson.clear();
    _cloudProgress = _progressParser.Parse({}, key);
}

std::array<const PlayerProgress*, 2> ActualProgressSelector::CachedCopies() const {
    if (!_localProgress || !_cloudProgress)
        Fail("The progresses are not cached");
    return {_localProgress.get(), _cloudProgress.get()};
}

bool ActualProgressSelector::HasMajorDiff() const {
    return std::ranges::any_of(CachedCopies(), [](const PlayerProgress* copy) {
        return copy->Purchases.TotalSpendCurrency() > 0 || copy->Battles.BattleLevel >= MajorBattleLevel;
    });
}

std::string ActualProgressSelector::GetProgressInfoDescr() const {
    const auto [local, cloud] = CachedCopies();
    return data::LocalizationService::Localize("#found_cloud_progress_descr",
                                               {{"%local%", Describe(*local)}, {"%cloud%", Describe(*cloud)}});
}

Task<> ActualProgressSelector::OverrideProgress(bool useLocal) {
    if (!(useLocal ? CloudSaveProvider::KeepDeviceCopy() : _provider.AdoptCloudCopy(_cloudProgressJson)))
        Fail("The choice of progress could not be stored on the device");

    // The device's text is read afresh each time: the game has gone on saving while the player chose.
    if (useLocal && !co_await _provider.Save(_provider.LoadLocalProgress()))
        Launch(RetryUpload());
}

Task<> ActualProgressSelector::RetryUpload() {
    do {
        co_await DelayUnscaled(UploadRetrySeconds);
    } while (CloudSaveProvider::HasProgress() && !co_await _provider.Save(_provider.LoadLocalProgress()));
}

} // namespace services
