/*
 * Formats log entries as lines in a bounded queue and joins the newest of them into one text. The
 * window gets that text once, as it opens, so later lines do not appear in it.
 */
#include "host/services/LogConsole.h"

#include "engine/canvas/Label.h"
#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"
#include "host/services/Overlay.h"

namespace host {

using namespace engine;

namespace {

constexpr size_t KeptLines = 5000;
constexpr size_t ShownLines = 150;

class LogWindow final : public Component {
public:
    Ref<Label> Lines;
    Ref<OverlayButton> CloseButton;

    FIELDS(Lines, CloseButton)
};

REGISTER_COMPONENT(LogWindow)

} // namespace

LogConsole::LogConsole() {
    Listen(Log::Written(), [this](const LogEntry& entry) {
        constexpr std::array levels{"Info", "Warning", "Error", "Exception"};
        // The level is an index into the names, whose order must therefore match the enum's.
        _lines.push_back(fmt::format("[{0}] {1}\n", levels.at(static_cast<size_t>(entry.Level)), entry.Message));
        if (_lines.size() > KeptLines)
            _lines.pop_front();
    });
}

void LogConsole::ShowLogWindow() {
    Launch(Show());
}

Task<> LogConsole::Show() {
    const Ref<LogWindow> window = ShowOverlay("Host/LogWindow").RequireComponent<LogWindow>();
    window->Lines->SetText(LastLines(ShownLines));
    co_await WaitUntil([window] { return window->CloseButton->WasTapped(); });
    window->Object().Destroy();
}

std::string LogConsole::LastLines(size_t count) const {
    std::string text;
    // With 200 lines and a count of 150 this starts at 50; the min keeps the unsigned difference
    // from wrapping when fewer are kept.
    for (size_t i = _lines.size() - std::min(count, _lines.size()); i < _lines.size(); ++i)
        text += _lines[i];
    return text;
}

} // namespace host
