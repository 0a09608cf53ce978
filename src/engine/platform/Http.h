#pragma once

#include "engine/tasks/Task.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

struct HttpFormField {
    std::string Name;
    std::string Value;
    /// Makes the field a file, and the whole form multipart.
    std::optional<std::string> FileName;
};

struct HttpRequest {
    std::string Url;
    /// With a form the request is a POST, otherwise a GET.
    std::optional<std::vector<HttpFormField>> Form;
    /// Whole lines, such as "User-Agent: name/1.0".
    std::vector<std::string> Headers;
    int TimeoutSeconds = 60;
};

struct HttpResponse {
    /// 0 when nothing answered.
    int StatusCode = 0;
    std::string Body;
    /// Empty when the request worked. It never quotes the address, which may hold a secret.
    std::string Error;
};

/// Sends requests without blocking the frame. Dropping the task abandons its request.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;
    virtual Task<HttpResponse> Send(HttpRequest request) = 0;
};

} // namespace engine
