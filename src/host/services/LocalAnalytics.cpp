/*
 * Stands in for four analytics providers by writing their events as lines of one local file. Each
 * provider has its own journal, which stamps a line with the time and the provider's name and
 * passes it to a single shared file object. That object writes at once where the data directory's
 * lock permits, and otherwise holds lines in memory until the lock allows writes. The callbacks
 * and response codes that callers wait for are answered here too, without any network.
 */
#include "host/services/LocalAnalytics.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/AnalyticsSdks.h"
#include "engine/platform/Platform.h"
#include "engine/tasks/Owner.h"
#include "engine/tasks/Waits.h"
#include "host/services/Crypto.h"
#include "host/services/Files.h"
#include "host/services/ServiceFaults.h"

#include <nlohmann/json.hpp>

namespace host {

namespace fs = std::filesystem;
using namespace engine;

namespace {

constexpr int StatusOk = 200;

/// The file that the providers share. Until a progress to play from is known its lines wait, so that a start that
/// stops leaves no trace of them; a failing write is told when it begins and when it is mended.
class JournalFile : public std::enable_shared_from_this<JournalFile> {
public:
    explicit JournalFile(fs::path file) : _file(std::move(file)) {}

    void Append(std::string line) {
        DataDirectoryLock* lock = Platform::Find<DataDirectoryLock>();
        if (!lock || lock->AreWritesAllowed()) {
            Write(line);
            return;
        }
        // Asked for while nothing is held yet, so that lines after a held one join the same wait.
        // The weak pointer lets the file go before writes are allowed, and then nothing is
        // written.
        if (_held.empty())
            lock->WhenWritesAllowed([weak = weak_from_this()] {
                if (const std::shared_ptr<JournalFile> file = weak.lock())
                    file->WriteHeld();
            });
        // As with a real provider, what cannot be delivered is dropped without a word.
        if (_heldBytes + line.size() < MaxAnalyticsFileBytes) {
            _heldBytes += line.size();
            _held.push_back(std::move(line));
        }
    }

private:
    void WriteHeld() {
        // The lines are taken out first and written in the order they came; the list is then
        // empty, so a later wait registers anew.
        for (const std::string& line : std::exchange(_held, {}))
            Write(line);
        _heldBytes = 0;
    }

    void Write(const std::string& line) {
        try {
            std::error_code error;
            // A file that does not exist yet gives an error here, and so is not set aside. With a
            // limit of 100 bytes, a file of 90 would be set aside for a line of 10, but not for
            // one of 9.
            const uintmax_t size = fs::file_size(_file, error);
            // The older events are set aside only over a file that may be replaced; otherwise none are written.
            if (!error && size + line.size() >= MaxAnalyticsFileBytes)
                RenameOver(_file, _file.string() + ".old");
            AppendToFile(_file, line);
        } catch (const FileError& failure) {
            // Play goes on without the file; one line says why.
            if (!std::exchange(_isFailing, true))
                Log::Error("[Analytics] {0}", failure.what());
            return;
        }
        // The first success after a failure clears the flag, so that a later failure is reported
        // again. Lines that failed in between are not retried.
        if (std::exchange(_isFailing, false))
            Log::Warning("[Analytics] '{0}' is written again", _file.string());
    }

    fs::path _file;
    std::vector<std::string> _held;
    size_t _heldBytes = 0;
    bool _isFailing = false;
};

/// One provider's way into the shared file.
class Journal {
public:
    Journal(std::shared_ptr<JournalFile> file, std::string provider)
        : _file(std::move(file)), _provider(std::move(provider)) {}

    void Append(const std::string& name, const std::string& params) const {
        if (Local<ServiceFaults>().AnalyticsFails)
            Fail("The {0} provider is failing", _provider);

        std::string line = fmt::format("{0}\t{1}\t{2}\t{3}", Time::UtcNow().ToIso(), _provider, name, params);
        // Line breaks inside the name or params become spaces, so that one event stays one line;
        // the closing break must therefore be added after this.
        std::ranges::replace(line, '\n', ' ');
        _file->Append(line + '\n');
    }

    void Append(const std::string& name, const TypedEventParams& params) const {
        Json members = Json::object();
        // Visiting keeps each value's own type, so the number 1 is written as 1 and not as text.
        // Inside the lambda `name` is the parameter's key; outside it is still the event's name.
        for (const auto& [key, value] : params)
            std::visit([&, &name = key](const auto& typed) { members[name] = typed; }, value);
        Append(name, json::Dump(members));
    }

private:
    std::shared_ptr<JournalFile> _file;
    std::string _provider;
};

class MobileAnalytics final : public Owner, public IMobileAnalyticsSdk {
public:
    MobileAnalytics(const std::shared_ptr<JournalFile>& file, std::string deviceId)
        : _journal(file, "mobile"), _deviceId(std::move(deviceId)) {}

    void Activate(const MobileAnalyticsConfig& config) override {
        _isActivated = true;
        _journal.Append("activate", TypedEventParams{{"is_update", config.FirstActivationAsUpdate ? 1 : 0},
                                                     {"profile", config.UserProfileId}});
    }

    bool IsActivated() const override { return _isActivated; }
    std::string DeviceId() override { return _deviceId; }
    void RequestStartupParams(StartupCallback callback) override { Launch(Answer(std::move(callback))); }
    void ReportEvent(const std::string& name, const std::string& json) override { _journal.Append(name, json); }
    /// Nothing is buffered.
    void SendEventsBuffer() override {}

    void ReportError(const std::string& group, const std::string& message, const std::exception* exception) override {
        _journal.Append("error", TypedEventParams{{"group", group},
                                                  {"message", message},
                                                  {"exception", exception ? exception->what() : ""}});
    }

    void ReportUserProfile(const std::string& attribute, const std::string& value) override {
        _journal.Append("user_profile", TypedEventParams{{attribute, value}});
    }

private:
    // Answers a frame later, so that the callback never runs inside `RequestStartupParams`. The
    // third value is derived from the device id alone, so it stays the same for as long as the id
    // does.
    Task<> Answer(StartupCallback callback) {
        co_await NextFrame();
        callback({_deviceId, _deviceId, crypto::Digest(_deviceId)}, "");
    }

    Journal _journal;
    std::string _deviceId;
    bool _isActivated = false;
};

class EventLog final : public IEventLogSdk {
public:
    explicit EventLog(const std::shared_ptr<JournalFile>& file) : _journal(file, "events") {}
    void LogEvent(const std::string& name, const TypedEventParams& params) override { _journal.Append(name, params); }

private:
    Journal _journal;
};

class SocialEvents final : public ISocialEventsSdk {
public:
    explicit SocialEvents(const std::shared_ptr<JournalFile>& file) : _journal(file, "social") {}
    void LogAppEvent(const std::string& name, const TypedEventParams& params) override {
        _journal.Append(name, params);
    }

private:
    Journal _journal;
};

class Attribution final : public IAttributionSdk {
public:
    explicit Attribution(const std::shared_ptr<JournalFile>& file) : _journal(file, "attribution") {}

    void Initialize(const std::string& /*devKey*/, const std::string& /*appId*/,
                    IConversionDataListener* listener) override {
        // Held without ownership: the listener has to live until the `Start` that uses it.
        _listener = listener;
    }

    void SetIsDebug(bool isDebug) override { _isDebug = isDebug; }

    void Start() override {
        RequestResponse.Invoke(StatusOk);
        // Taken out before it is called, so that each `Initialize` is answered at most once; a
        // second `Start` raises only the response.
        if (IConversionDataListener* listener = std::exchange(_listener, nullptr))
            listener->OnConversionDataSuccess(R"({"status":"Organic"})");
    }

    void SendEvent(const std::string& name, const OrderedMap<std::string, std::string>& params) override {
        _journal.Append(name, ToJsonText(params));
        // Tells that the event was taken, not that it is on disk: its line may still be held, or
        // may have been dropped.
        InAppResponse.Invoke(StatusOk);
    }

    void WriteLog(const std::string& tag, const std::string& text) override {
        if (_isDebug)
            _journal.Append("log", TypedEventParams{{tag, text}});
    }

private:
    Journal _journal;
    IConversionDataListener* _listener = nullptr;
    bool _isDebug = false;
};

} // namespace

void InstallLocalAnalytics(const fs::path& path, const std::string& deviceId) {
    // Shared by the four providers, which keep it alive between them. It must be owned by a shared
    // pointer, as the callback for held lines takes a weak one from it.
    const auto file = std::make_shared<JournalFile>(path);
    Platform::Install<IMobileAnalyticsSdk>(std::make_shared<MobileAnalytics>(file, deviceId));
    Platform::Install<IEventLogSdk>(std::make_shared<EventLog>(file));
    Platform::Install<ISocialEventsSdk>(std::make_shared<SocialEvents>(file));
    Platform::Install<IAttributionSdk>(std::make_shared<Attribution>(file));
}

} // namespace host
