/*
 * Serves configuration in two stages: a fetch refills the fetched set from the file, and only an
 * activation copies that to the active set, which lookups read.
 */
#include "host/services/LocalRemoteConfig.h"

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"
#include "host/services/Files.h"
#include "host/services/ServiceFaults.h"

#include <nlohmann/json.hpp>

namespace host {

using namespace engine;

Task<FetchStatus> LocalRemoteConfig::Fetch(TimeSpan /*cacheExpiration*/) {
    co_await NextFrame();
    if (Local<ServiceFaults>().RemoteConfigFails)
        co_return FetchStatus::Failure;

    // With no file the text is an empty object, so the fetch succeeds and the next activation
    // drops every active value.
    try {
        // The file stands for a service's answer, which the log never quotes.
        const Json document = json::ParseWithoutQuoting(ReadFileIfExists(_file).value_or("{}"));
        if (!document.is_object())
            Fail("expected an object");
        // Cleared only after the checks, so a document refused by them leaves the earlier fetched
        // values.
        _fetched.clear();
        for (const auto& [key, value] : document.items())
            _fetched.Set(key, value.is_string() ? value.get<std::string>() : json::Dump(value));
        co_return FetchStatus::Success;
    } catch (const Error& error) {
        Log::Error("{0}: {1}", _file.string(), error.what());
        co_return FetchStatus::Failure;
    }
}

Task<bool> LocalRemoteConfig::Activate() {
    // The exchange yields the old active set: a=1 replaced by a=2 gives true, and a repeat gives
    // false.
    co_return std::exchange(_active, _fetched) != _fetched;
}

std::vector<std::string> LocalRemoteConfig::GetKeysByPrefix(const std::string& prefix) const {
    std::vector<std::string> keys = _active.Keys();
    std::erase_if(keys, [&](const std::string& key) { return !key.starts_with(prefix); });
    return keys;
}

} // namespace host
