#include "services/debug/ChatBotLogger.h"

#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"

namespace services {

bool ChatBotLogger::IsConfigured() {
    const auto& settings = Platform::Get<Settings>();
    return !settings.ChatBotApiUrl.empty() && !settings.ChatBotToken.empty() && !settings.ChatBotChatId.empty();
}

bool ChatBotLogger::IsAddressSecure() {
    return strings::ToLower(Platform::Get<Settings>().ChatBotApiUrl).starts_with("https://");
}

void ChatBotLogger::SendFile(std::string bytes, std::string fileName, std::string caption) {
    SendToChat("sendDocument?", {{"caption", std::move(caption)}, {"document", std::move(bytes), std::move(fileName)}});
}

void ChatBotLogger::SendPhoto(std::string bytes, std::string fileName, std::string caption) {
    SendToChat("sendPhoto?", {{"caption", std::move(caption)}, {"photo", std::move(bytes), std::move(fileName)}});
}

void ChatBotLogger::SendMessage(std::string text) {
    SendToChat("sendMessage?", {{"text", std::move(text)}});
}

void ChatBotLogger::GetMe() {
    Launch(SendRequest("getMe", {}));
}

void ChatBotLogger::Subscribe() {
    _logSubscription = Log::Written().Subscribe([this](const LogEntry& entry) { HandleLog(entry); });
}

void ChatBotLogger::HandleLog(const LogEntry& entry) {
    if (entry.Level == LogLevel::Error || entry.Level == LogLevel::Exception)
        SendMessage(fmt::format("[{0}] {1}\n", entry.Level == LogLevel::Error ? "Error" : "Exception", entry.Message));
}

void ChatBotLogger::SendToChat(std::string method, std::vector<HttpFormField> fields) {
    fields.insert(fields.begin(), {"chat_id", Platform::Get<Settings>().ChatBotChatId});
    Launch(SendRequest(std::move(method), std::move(fields)));
}

Task<> ChatBotLogger::SendRequest(std::string method, std::vector<HttpFormField> form) {
    if (!IsConfigured() || !IsAddressSecure())
        co_return;

    const auto& settings = Platform::Get<Settings>();
    const char* separator = settings.ChatBotApiUrl.ends_with('/') ? "" : "/";
    const HttpResponse response = co_await Platform::Get<IHttpClient>().Send({
        .Url = fmt::format("{0}{1}bot{2}/{3}", settings.ChatBotApiUrl, separator, settings.ChatBotToken, method),
        .Form = std::move(form),
    });

    // A server may quote the address back. A failure is no error here, or a subscribed logger would feed on itself.
    const std::string outcome = response.Error.empty() ? "Success!\n" + response.Body : response.Error;
    Log::Info(strings::ReplaceAll(outcome, settings.ChatBotToken, "<token>"));
}

} // namespace services
