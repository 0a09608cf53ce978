/*
 * Answers HTTP requests from within the engine's frames. Once `Serve` has subscribed, each input
 * phase accepts at most one connection, reads what has arrived and answers the requests that are
 * whole. The sockets do not block, so a request that is still partial waits in `_incoming` for a
 * later frame.
 */
#include "support/LoopbackServer.h"

#include "engine/core/Engine.h"
#include "engine/core/Error.h"

#include <arpa/inet.h>
#include <unistd.h>

namespace tests {
namespace {

bool IsComplete(const std::string& request) {
    constexpr std::string_view lengthHeader = "Content-Length: ";
    const size_t headersEnd = request.find("\r\n\r\n");
    const size_t header = request.find(lengthHeader);
    const size_t length = header < headersEnd ? std::stoul(request.substr(header + lengthHeader.size())) : 0;
    // With the blank line at index 60 and a length of 5, the request is whole at 60 + 4 + 5 = 69
    // bytes.
    return headersEnd != std::string::npos && request.size() >= headersEnd + 4 + length;
}

} // namespace

LoopbackServer::LoopbackServer() : _socket(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    // The port stays zero, so the system picks a free one and `Url` has to ask the socket for it.
    const sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (bind(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || listen(_socket, 8) != 0)
        engine::Fail("Cannot listen on the loopback interface");
}

LoopbackServer::~LoopbackServer() {
    for (const auto& [connection, request] : _incoming)
        close(connection);
    close(_socket);
}

std::string LoopbackServer::Url() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
    return fmt::format("http://127.0.0.1:{0}/", ntohs(address.sin_port));
}

void LoopbackServer::Serve() {
    _polling = engine::Engine::Current().On(engine::Phase::Input, [this] { Poll(); });
}

void LoopbackServer::Poll() {
    if (const int connection = accept4(_socket, nullptr, nullptr, SOCK_NONBLOCK); connection >= 0)
        _incoming[connection];

    for (auto& [connection, request] : _incoming) {
        std::array<char, 4096> buffer{};
        for (ssize_t count = 0; (count = read(connection, buffer.data(), buffer.size())) > 0;)
            request.append(buffer.data(), count);
        if (!IsComplete(request))
            continue;

        // No length is sent; the close below marks the end of the body.
        const std::string response = fmt::format("HTTP/1.1 {0} X\r\nConnection: close\r\n\r\n{1}", Status,
                                                 request.substr(0, request.find('\r')));
        send(connection, response.data(), response.size(), MSG_NOSIGNAL);
        close(connection);
        Requests.push_back(request);
    }
    // Answered entries go after the loop, since erasing inside it would invalidate its iterator.
    // Left in, they would be answered again on a closed descriptor.
    std::erase_if(_incoming, [](const auto& entry) { return IsComplete(entry.second); });
}

} // namespace tests
