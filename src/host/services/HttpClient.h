#pragma once

#include "engine/platform/Http.h"
#include "engine/platform/Settings.h"

namespace host {

/// The connectivity endpoints that `HttpClient` answers inside the process, so that the game needs no network.
std::vector<engine::ConnectivityEndpoint> LocalConnectivityEndpoints();

/// HTTP through libcurl, with certificates checked, advanced once a frame.
class HttpClient final : public engine::Tracked, public engine::IHttpClient {
public:
    engine::Task<engine::HttpResponse> Send(engine::HttpRequest request) override;
};

} // namespace host
