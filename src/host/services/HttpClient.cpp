/*
 * Performs HTTP requests without blocking, by stepping libcurl's multi interface once between
 * frame waits. Send first answers from the offline fault or the fixed endpoint list, and otherwise
 * builds a Transfer that configures the request in its constructor and is advanced until it yields
 * a response. Failed transfers and error statuses come back in the response's Error text. The
 * Transfer lives in the coroutine's frame, so ending the coroutine early abandons the request.
 */
#include "host/services/HttpClient.h"

#include "engine/core/Engine.h"
#include "engine/core/Error.h"
#include "engine/tasks/Waits.h"
#include "host/services/ServiceFaults.h"

#include <curl/curl.h>

namespace host {

using namespace engine;

namespace {

// 4 << 20 is 4,194,304 bytes. A body of exactly that size is accepted, one byte more ends the
// transfer.
constexpr size_t MaxBodyBytes = size_t{4} << 20;
// Redirects are not followed, so a 302 reaches the caller as a response without an Error; 400 is
// the first status that sets one.
constexpr int FirstErrorStatus = 400;

template <class T, auto Free>
using Handle = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;

/// One request under way. Destroying it abandons the request.
class Transfer {
public:
    explicit Transfer(const HttpRequest& request) : _multi(curl_multi_init()), _easy(curl_easy_init()) {
        if (!_multi || !_easy)
            Fail("libcurl cannot start");

        Set(CURLOPT_URL, request.Url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // A server must prove that it is the one named, whatever libcurl's defaults may become.
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        // Loopback hosts are reached directly, even where the environment names a proxy.
        Set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_TIMEOUT, static_cast<long>(request.TimeoutSeconds));
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, &_body);
        for (const std::string& header : request.Headers)
            _headers.reset(curl_slist_append(_headers.release(), header.c_str()));
        // libcurl keeps only the pointer to this list, so _headers must outlive the transfer.
        Set(CURLOPT_HTTPHEADER, _headers.get());

        // Without a form the request stays a GET. A form that is present but empty still makes a
        // POST, with an empty body.
        if (request.Form) {
            // A URL-encoded body has no place for a file name, so a single field with one turns
            // the whole form into multipart.
            if (std::ranges::any_of(*request.Form, [](const auto& field) { return field.FileName.has_value(); }))
                PostMultipart(*request.Form);
            else
                PostUrlEncoded(*request.Form);
        }
        curl_multi_add_handle(_multi.get(), _easy.get());
    }

    // libcurl holds the address of _body, so a Transfer must stay where it was built.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() { curl_multi_remove_handle(_multi.get(), _easy.get()); }

    /// Does what can be done without waiting; gives the response once there is one.
    std::optional<HttpResponse> Advance() {
        // Both calls below must write a count, but neither is needed: with one request on the
        // handle, a message means that it has finished.
        int count = 0;
        if (const CURLMcode failure = curl_multi_perform(_multi.get(), &count))
            return HttpResponse{.Error = curl_multi_strerror(failure)};
        const CURLMsg* message = curl_multi_info_read(_multi.get(), &count);
        if (!message)
            return std::nullopt;

        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // Moves the body out, so Advance must not be called again once it has given a response.
        // The status stays 0 if no server answered.
        HttpResponse response{static_cast<int>(status), std::move(_body), {}};
        // A failed transfer takes precedence over the status: a 500 whose body times out reports
        // the timeout.
        if (message->data.result != CURLE_OK)
            response.Error = curl_easy_strerror(message->data.result);
        else if (status >= FirstErrorStatus)
            response.Error = fmt::format("HTTP status {0}", status);
        return response;
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(_easy.get(), option, value);
    }

    static size_t Receive(char* data, size_t /*one*/, size_t size, void* context) {
        auto& body = *static_cast<std::string*>(context);
        // Returning fewer bytes than were offered makes libcurl abort with a write error, which
        // Advance then reports.
        if (body.size() + size > MaxBodyBytes)
            return 0;
        body.append(data, size);
        return size;
    }

    void PostMultipart(const std::vector<HttpFormField>& form) {
        _parts.reset(curl_mime_init(_easy.get()));
        for (const HttpFormField& field : form) {
            curl_mimepart* part = curl_mime_addpart(_parts.get());
            curl_mime_name(part, field.Name.c_str());
            curl_mime_data(part, field.Value.data(), field.Value.size());
            if (field.FileName) {
                curl_mime_filename(part, field.FileName->c_str());
                curl_mime_type(part, "application/octet-stream");
            }
        }
        Set(CURLOPT_MIMEPOST, _parts.get());
    }

    void PostUrlEncoded(const std::vector<HttpFormField>& form) {
        std::string body;
        for (const HttpFormField& field : form)
            body += fmt::format("{0}{1}={2}", body.empty() ? "" : "&", Escape(field.Name), Escape(field.Value));
        // The copying option is needed because body ends with this method. libcurl measures it up
        // to the first null byte, and escaping leaves none inside.
        Set(CURLOPT_COPYPOSTFIELDS, body.c_str());
    }

    std::string Escape(const std::string& text) {
        const Handle<char, curl_free> escaped(
            curl_easy_escape(_easy.get(), text.data(), static_cast<int>(text.size())));
        return escaped ? escaped.get() : "";
    }

    // Members are destroyed in reverse order: the easy handle goes before the multi handle, and
    // before the parts, headers and body that it points to.
    std::string _body;
    Handle<curl_slist, curl_slist_free_all> _headers;
    Handle<curl_mime, curl_mime_free> _parts;
    Handle<CURLM, curl_multi_cleanup> _multi;
    Handle<CURL, curl_easy_cleanup> _easy;
};

} // namespace

std::vector<ConnectivityEndpoint> LocalConnectivityEndpoints() {
    std::vector<ConnectivityEndpoint> endpoints;
    // Each URL ends in its position counted from 1, so the third entry ends in /3 and expects 204.
    for (const int status : {204, 200, 204, 204, 200, 200})
        endpoints.push_back({fmt::format("https://connectivity.invalid/{0}", endpoints.size() + 1), status});
    return endpoints;
}

Task<HttpResponse> HttpClient::Send(HttpRequest request) {
    co_await NextFrame();
    // Checked before the endpoints, so that they fail as well while the fault is set.
    if (Local<ServiceFaults>().IsOffline)
        co_return HttpResponse{.Error = curl_easy_strerror(CURLE_COULDNT_CONNECT)};
    for (const ConnectivityEndpoint& endpoint : LocalConnectivityEndpoints()) {
        if (endpoint.Url == request.Url)
            co_return HttpResponse{.StatusCode = endpoint.ExpectedStatus};
    }

    Transfer transfer(request);
    std::optional<HttpResponse> response;
    while (!(response = transfer.Advance()))
        co_await NextFrame();
    co_return std::move(*response);
}

} // namespace host
