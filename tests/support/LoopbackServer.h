#pragma once

#include "engine/core/Event.h"

#include <map>
#include <string>
#include <vector>

namespace tests {

/// A tiny HTTP server on this machine, served once a frame by the running engine.
class LoopbackServer {
public:
    LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer();

    std::string Url() const;
    /// Starts answering in the current engine run: always with `Status`, and the request's first line as the body.
    void Serve();

    int Status = 200;
    /// Whole requests, headers and body.
    std::vector<std::string> Requests;

private:
    void Poll();

    int _socket;
    std::map<int, std::string> _incoming;
    engine::Subscription _polling;
};

} // namespace tests
