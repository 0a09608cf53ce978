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

/// One provider's way into the shared file.
class Journal {
public:
    Journal(fs::path file, std::string provider) : _file(std::move(file)), _provider(std::move(provider)) {}

    void Append(const std::string& name, const std::string& params) const {
        if (Local<ServiceFaults>().AnalyticsFails)
            Fail("The {0} provider is failing", _provider);

        std::string line = fmt::format("{0}\t{1}\t{2}\t{3}", Time::UtcNow().ToIso(), _provider, name, params);
        std::ranges::replace(line, '\n', ' ');

        // As with a real provider, what cannot be delivered is dropped without a word.
        std::error_code error;
        const uintmax_t size = fs::file_size(_file, error);
        if (!error && size + line.size() >= MaxAnalyticsFileBytes)
            fs::rename(_file, _file.string() + ".old", error);
        try {
            AppendToFile(_file, line + '\n');
        } catch (const FileError& error) {
            // Play goes on without the file; one line says why.
            if (!std::exchange(_hasFailed, true))
                Log::Error("[Analytics] {0}", error.what());
        }
    }

    void Append(const std::string& name, const TypedEventParams& params) const {
        Json members = Json::object();
        for (const auto& [key, value] : params)
            std::visit([&, &name = key](const auto& typed) { members[name] = typed; }, value);
        Append(name, json::Dump(members));
    }

private:
    fs::path _file;
    std::string _provider;
    mutable bool _hasFailed = false;
};

class MobileAnalytics final : public Owner, public IMobileAnalyticsSdk {
public:
    MobileAnalytics(const fs::path& file, std::string deviceId)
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
    explicit EventLog(const fs::path& file) : _journal(file, "events") {}
    void LogEvent(const std::string& name, const TypedEventParams& params) override { _journal.Append(name, params); }

private:
    Journal _journal;
};

class SocialEvents final : public ISocialEventsSdk {
public:
    explicit SocialEvents(const fs::path& file) : _journal(file, "social") {}
    void LogAppEvent(const std::string& name, const TypedEventParams& params) override {
        _journal.Append(name, params);
    }

private:
    Journal _journal;
};

class Attribution final : public IAttributionSdk {
public:
    explicit Attribution(const fs::path& file) : _journal(file, "attribution") {}

    void Initialize(const std::string& /*devKey*/, const std::string& /*appId*/,
                    IConversionDataListener* listener) override {
        _listener = listener;
    }

    void SetIsDebug(bool isDebug) override { _isDebug = isDebug; }

    void Start() override {
        RequestResponse.Invoke(StatusOk);
        if (IConversionDataListener* listener = std::exchange(_listener, nullptr))
            listener->OnConversionDataSuccess(R"({"status":"Organic"})");
    }

    void SendEvent(const std::string& name, const OrderedMap<std::string, std::string>& params) override {
        _journal.Append(name, ToJsonText(params));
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

void InstallLocalAnalytics(const fs::path& file, const std::string& deviceId) {
    Platform::Install<IMobileAnalyticsSdk>(std::make_shared<MobileAnalytics>(file, deviceId));
    Platform::Install<IEventLogSdk>(std::make_shared<EventLog>(file));
    Platform::Install<ISocialEventsSdk>(std::make_shared<SocialEvents>(file));
    Platform::Install<IAttributionSdk>(std::make_shared<Attribution>(file));
}

} // namespace host
