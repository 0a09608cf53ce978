/*
 * Hosts the game on virtual clocks and turns faults in its log into exceptions. A log subscription
 * notes the first fault, which is thrown after the next frame or on quitting, not where it was
 * logged. A restart is Quit followed by Start: the host is replaced, while the clocks, the options
 * and the data directory live on.
 */
#include "playtest/driver/Session.h"

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "playtest/driver/Texts.h"

#include <cstdlib>

namespace playtest {
namespace {

using namespace engine;

/// The game logs these and carries on, but each means that an asset is missing.
constexpr std::array MissingAssetMessages{"Missing asset", "Has no localization for key", "Can't find loc for",
                                          "Can't find GameObject at path"};

bool IsFault(const LogEntry& entry) {
    const auto isSaid = [&](const char* message) { return strings::Contains(entry.Message, message); };
    return entry.Level == LogLevel::Exception || std::ranges::any_of(MissingAssetMessages, isSaid);
}

std::filesystem::path MakeTemporaryDirectory() {
    std::string path = std::filesystem::temp_directory_path() / "castle-defence-XXXXXX";
    if (!mkdtemp(path.data()))
        Fail("Cannot make a temporary directory");
    return path;
}

} // namespace

Session::Session(SessionOptions options)
    : Player([this] { ThrowLoggedFault(); }),
      _options(std::move(options)),
      _clocks(std::make_shared<VirtualClocks>(_options.Now)),
      _watchingLog(Log::Written().Subscribe([this](const LogEntry& entry) {
          if (!_fault && IsFault(entry))
              _fault = entry.Message;
      })) {
    // A directory given by the caller leaves the temporary path empty, so the destructor deletes
    // just what was made here.
    if (_options.Host.DataDirectory.empty())
        _options.Host.DataDirectory = _temporaryDirectory = MakeTemporaryDirectory();
    _options.Host.Clocks = _clocks;
    Start();
}

Session::~Session() {
    // The host goes first, before its data directory is removed. Quit is not used, as it may
    // throw.
    _host.reset();
    std::error_code ignored;
    if (!_temporaryDirectory.empty())
        std::filesystem::remove_all(_temporaryDirectory, ignored);
}

void Session::Start(const std::optional<std::string>& progress) {
    _host = std::make_unique<host::GameHost>(_options.Host);
    _clocks->BeginRun();
    // With seed 5 the starts use 5, 6, 7 and so on: they differ, yet a run can be repeated.
    Random::Seed(_options.Seed + _starts++);
    Screen::SetSize(_options.ScreenSize);
    if (progress)
        Platform::Get<IPreferences>().SetString("progress", *progress);
    if (_options.StartsGame)
        Log::Guard([this] { _host->StartGame(); });
    else
        UseRealTexts();
}

void Session::Restart(const std::optional<std::string>& progress) {
    Quit();
    Start(progress);
}

void Session::Reboot() {
    Quit();
    _clocks->Reboot();
    Start();
}

void Session::Quit() {
    // After an earlier Quit there is no host, and the clocks' run is not ended twice.
    if (_host)
        _clocks->EndRun();
    _host.reset();
    ThrowLoggedFault();
}

std::string Session::StoredProgress() {
    return Platform::Get<IPreferences>().GetString("progress");
}

void Session::ThrowLoggedFault() {
    // The exchange clears the fault before throwing, so it is reported once and the next can be
    // noted.
    if (const auto fault = std::exchange(_fault, std::nullopt))
        Fail("The game logged: {0}", *fault);
}

} // namespace playtest
