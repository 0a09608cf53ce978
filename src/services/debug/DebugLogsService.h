#pragma once

#include "services/debug/ChatBotLogger.h"

namespace services {

class ISaveLoadService;

/// A developer's tool: shows the log, and uploads it together with the progress.
class DebugLogsService {
public:
    INJECT(DebugLogsService(ISaveLoadService& saveLoadService)) : _saveLoadService(saveLoadService) {}

    void ShowLogsWindow() const;
    std::string GetAllLogs() const;
    void SendLogs();

private:
    ISaveLoadService& _saveLoadService;
    ChatBotLogger _logger;
};

} // namespace services
