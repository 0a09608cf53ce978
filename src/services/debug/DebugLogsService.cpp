#include "services/debug/DebugLogsService.h"

#include "data/config/JsonUtils.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "framework/di/DiWrapper.h"
#include "services/analytics/MobileAnalyticsHandler.h"
#include "services/auth/AuthService.h"
#include "services/progress/PlayerProgress.h"
#include "services/remote/AppVersionChecker.h"
#include "ui/fly/FlyTextService.h"
#include "ui/windows/UiRoot.h"
#include "ui/windows/WindowManager.h"

namespace services {
namespace {

constexpr float NoticeSeconds = 5;
constexpr float NoticeScale = 2;

std::string FormatTime(DateTime time) {
    return fmt::format("{0:04}-{1:02}-{2:02} {3:02}:{4:02}:{5:02}", time.Year(), time.Month(), time.Day(), time.Hour(),
                       time.Minute(), time.Second());
}

std::string VersionAndHash() {
    const AppVersionPreset& build = AppVersionPreset::Instance();
    return fmt::format("v{0}, {1}", build.Version, build.CommitHash);
}

std::string DescribeDevice(const std::string& authId, const std::string& sentTime) {
    const auto& device = Platform::Get<DeviceInfo>();
    OrderedMap<std::string, std::string> facts{
        {"auth_id", authId},
        {"sent_time", sentTime},
        {"device_name", device.Name},
        {"device_type", device.Type},
        {"device_model", device.Model},
        {"os_version", device.OperatingSystem},
        {"processor_type", device.ProcessorType},
        {"app_version", device.ApplicationVersion},
        {"version_and_hash", VersionAndHash()},
        {"device_unique_identifier", device.UniqueIdentifier},
    };
    if (MobileAnalyticsHandler* analytics = StatisticsService::FindMobileAnalyticsHandler()) {
        if (const std::optional<std::string> ids = analytics->TryGetMobileAnalyticsIds())
            facts.Add("MobileAnalyticsIds", *ids);
    }
    return data::JsonUtils::ToJsonFormated(facts);
}

/// While the game loads there is no window to show it on.
void ShowNotice(std::string text) {
    DependencyResolver& resolver = DiWrapper::Resolver();
    if (!resolver.CanResolve<ui::WindowManager>() || !Scene::FindFirst<ui::UiRoot>())
        return;
    if (auto* window = dynamic_cast<Component*>(resolver.Get<ui::WindowManager>().GetTopWindow())) {
        ui::FlyTextService::Create({.Parent = window->Object(),
                                    .Text = std::move(text),
                                    .Time = NoticeSeconds,
                                    .IgnoreTimescale = true,
                                    .Scale = NoticeScale});
    }
}

} // namespace

void DebugLogsService::ShowLogsWindow() const {
    Platform::Get<ILogConsole>().ShowLogWindow();
}

std::string DebugLogsService::GetAllLogs() const {
    return Platform::Get<ILogConsole>().GetAllLogs();
}

void DebugLogsService::SendLogs() {
    if (!ChatBotLogger::IsConfigured()) {
        Log::Warning("[DebugLogsService] The upload is off: the settings file names no chat bot");
        return;
    }
    if (!ChatBotLogger::IsAddressSecure()) {
        Log::Warning("[DebugLogsService] The upload is refused: ChatBotApiUrl must begin with https://, since the "
                     "address carries the token");
        ShowNotice("Logs not sent: the chat bot address is not https");
        return;
    }

    const auto& device = Platform::Get<DeviceInfo>();
    const std::string sentTime = FormatTime(Time::UtcNow());
    const std::string authId = DiWrapper::Resolver().Get<AuthService>().ReportedPlayerId();
    const std::string caption = fmt::format("{0}\n{1} | {2}, {3}", authId, VersionAndHash(), device.Name, device.Model);

    _logger.SendFile(DescribeDevice(authId, sentTime) + "\n\n" + GetAllLogs(), "Logs_" + sentTime + ".txt", caption);
    if (_saveLoadService.IsProgressLoaded())
        _logger.SendFile(ToJsonText(_saveLoadService.Progress()), "Progress_" + sentTime + ".txt", caption);
    ShowNotice("Logs sent at \n" + sentTime);
}

} // namespace services
