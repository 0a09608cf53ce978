/*
 * Prepares the data directory, reads the settings and installs the platform services that depend
 * on them. The order matters: the folder must exist before it is locked, and the lock is installed
 * before the file services, because the removal of leftover temporaries looks it up to learn
 * whether it must wait. Settings are checked and their paths resolved before a service receives
 * them.
 */
#include "host/services/Services.h"

#include "engine/platform/Platform.h"
#include "host/services/Desktop.h"
#include "host/services/FilePreferences.h"
#include "host/services/Files.h"
#include "host/services/HttpClient.h"
#include "host/services/LocalAds.h"
#include "host/services/LocalAnalytics.h"
#include "host/services/LocalOnlineKit.h"
#include "host/services/LocalRemoteConfig.h"
#include "host/services/LogConsole.h"
#include "host/services/SdlSoundOutput.h"
#include "host/services/TimeRecordFile.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace host {

namespace fs = std::filesystem;
using namespace engine;

namespace {

/// Errors name the line or the setting but never quote the file, which holds secrets.
Settings ParseSettings(const std::string& text) {
    const Json document = json::ParseWithoutQuoting(text);
    if (!document.is_object())
        Fail("expected an object");

    Settings settings;
    Json known;
    // The defaults, written out as JSON, serve as the list of allowed names and types, so a new
    // field of Settings needs no separate check here.
    WriteValue(settings, known);
    for (const auto& [name, value] : document.items()) {
        if (!known.contains(name))
            Fail("unknown setting '{0}'", name);
        // Types must match exactly: where the default is a string, a number or null is refused.
        if (value.type() != known[name].type())
            Fail("'{0}' must be of type {1}", name, known[name].type_name());
    }
    ReadValue(document, settings);
    return settings;
}

/// Paths in the file start from its own folder.
Settings LoadSettings(const fs::path& dataDirectory, const fs::path& chosenFile) {
    const fs::path file = chosenFile.empty() ? dataDirectory / "settings.json" : fs::absolute(chosenFile);
    const std::optional<std::string> text = ReadFileIfExists(file);
    // Only a file that was asked for by name must exist; without the default one, an empty object
    // is parsed instead.
    if (!text && !chosenFile.empty())
        Fail("There is no settings file '{0}'", file.string());

    Settings settings;
    try {
        settings = ParseSettings(text.value_or("{}"));
    } catch (const Error& error) {
        Fail("{0}: {1}", file.string(), error.what());
    }

    const auto resolve = [&](std::string& path, const char* defaultName) {
        // An empty path falls back to the data directory, even when the settings file lies
        // elsewhere. With settings in /etc/game, "cloud" becomes /etc/game/cloud, while
        // "/srv/cloud" stays as it is, since joining an absolute path replaces the left side.
        path = path.empty() ? dataDirectory / defaultName : file.parent_path() / path;
    };
    resolve(settings.CloudFolder, "cloud");
    resolve(settings.RemoteConfigFile, "remote-config.json");
    if (settings.ConnectivityEndpoints.empty())
        settings.ConnectivityEndpoints = LocalConnectivityEndpoints();
    return settings;
}

} // namespace

fs::path DefaultDataDirectory() {
    constexpr const char* name = "castle-defence";
    // A relative or empty value is ignored, as the XDG convention asks, and HOME is tried next:
    // /home/player gives /home/player/.local/share/castle-defence.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && fs::path(dataHome).is_absolute())
        return fs::path(dataHome) / name;
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share" / name;
    Fail("There is no home directory to keep the progress in. Pass --data-dir.");
}

void InstallServices(const ServiceOptions& options) {
    // Made absolute once, so that a later change of the working directory cannot move the files.
    const fs::path data = fs::absolute(options.DataDirectory);
    try {
        CreatePrivateDirectory(data);
    } catch (const FileError& error) {
        FailOnDataFolder("create", data, error.Code());
    }
    Platform::Install(std::make_shared<DataDirectoryLock>(data));

    const Settings settings = LoadSettings(data, options.SettingsFile);
    const DeviceInfo device = ReadDeviceInfo();
    Platform::Install(std::make_shared<Settings>(settings));
    Platform::Install(std::make_shared<DeviceInfo>(device));

    const auto preferences = std::make_shared<FilePreferences>(data);
    Platform::Install<IPreferences>(preferences);
    // Built on the same preferences object as the plain interface above, not on a second one over
    // the same folder.
    Platform::Install<IEncipheredPreferences>(std::make_shared<EncipheredPreferences>(preferences, data));
    Platform::Install<ITimeRecord>(std::make_shared<TimeRecordFile>(data / "clock.json"));

    Platform::Install<ILogConsole>(std::make_shared<LogConsole>());
    Platform::Install<IClipboard>(std::make_shared<Clipboard>(options.UsesDesktop));
    Platform::Install<ILinkOpener>(std::make_shared<LinkOpener>(options.UsesDesktop));
    // The result may be null when no device opens, so the game must be able to run without a sound
    // output.
    if (options.UsesDesktop)
        Platform::Install(OpenSoundOutput());

    Platform::Install<IHttpClient>(std::make_shared<HttpClient>());
    Platform::Install(CreateLocalOnlineKit(data, settings.CloudFolder, settings.AccountName));
    Platform::Install<IRemoteConfigSource>(std::make_shared<LocalRemoteConfig>(settings.RemoteConfigFile));
    Platform::Install<IAdMediationSdk>(std::make_shared<LocalAds>());
    Platform::Install<IReviewPrompt>(std::make_shared<LocalReviewPrompt>());
    InstallLocalAnalytics(data / "analytics.log", device.UniqueIdentifier);
}

} // namespace host
