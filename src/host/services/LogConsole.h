#pragma once

#include "engine/platform/Device.h"
#include "engine/tasks/Owner.h"

#include <deque>

namespace host {

/// Keeps the latest lines of the log, and shows the last of them in a window.
class LogConsole final : public engine::Owner, public engine::ILogConsole {
public:
    LogConsole();

    void ShowLogWindow() override;
    std::string GetAllLogs() const override { return LastLines(_lines.size()); }

private:
    engine::Task<> Show();
    std::string LastLines(size_t count) const;

    std::deque<std::string> _lines;
};

} // namespace host
