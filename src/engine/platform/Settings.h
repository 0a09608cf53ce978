#pragma once

#include "engine/core/Fields.h"

#include <string>
#include <vector>

namespace engine {

struct ConnectivityEndpoint {
    std::string Url;
    int ExpectedStatus = 200;

    FIELDS(Url, ExpectedStatus)
};

/// The settings file: addresses, keys and folders of the outside services (see docs/services.md).
/// Reach it with `Platform::Get<Settings>()`. Keys and tokens are never logged.
struct Settings {
    std::string AccountName = "player";
    std::string CloudFolder;
    std::string RemoteConfigFile;
    std::vector<ConnectivityEndpoint> ConnectivityEndpoints;

    std::string AnalyticsApiKey;
    std::string AttributionDevKey;
    std::string AdsSdkKey;
    std::string RewardedAdUnitId;

    std::string ChatBotApiUrl;
    std::string ChatBotToken;
    std::string ChatBotChatId;

    FIELDS(AccountName, CloudFolder, RemoteConfigFile, ConnectivityEndpoints, AnalyticsApiKey, AttributionDevKey,
           AdsSdkKey, RewardedAdUnitId, ChatBotApiUrl, ChatBotToken, ChatBotChatId)
};

} // namespace engine
