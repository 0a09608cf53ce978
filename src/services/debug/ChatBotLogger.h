#pragma once

#include "engine/platform/Http.h"
#include "framework/Prelude.h"

namespace services {

/// The client of the chat bot that carries reports to the developers. Its requests are not awaited; their outcome goes
/// to the log. The address, token and chat come from the settings file, and without them nothing is sent.
class ChatBotLogger final : public Owner, public IDisposable {
public:
    static bool IsConfigured();
    /// The token travels in the address, so it goes to an https address or nowhere.
    static bool IsAddressSecure();

    void SendFile(std::string bytes, std::string fileName, std::string caption);
    void SendPhoto(std::string bytes, std::string fileName, std::string caption);
    void SendMessage(std::string text);
    void GetMe();

    /// Sends every error that is logged from now until `Dispose`.
    void Subscribe();
    void Dispose() override { _logSubscription.Reset(); }

private:
    void HandleLog(const LogEntry& entry);
    void SendToChat(std::string method, std::vector<HttpFormField> fields);
    Task<> SendRequest(std::string method, std::vector<HttpFormField> form);

    Subscription _logSubscription;
};

} // namespace services
