#pragma once

#include "engine/tasks/Task.h"

#include <optional>
#include <string>

namespace engine {

/// Facts about the machine that the game runs on. Reach them with `Platform::Get<DeviceInfo>()`.
struct DeviceInfo {
    std::string Name;
    std::string Type;
    std::string Model;
    std::string OperatingSystem;
    std::string ProcessorType;
    std::string UniqueIdentifier;
    std::string ApplicationVersion;
    int SystemMemoryMegabytes = 0;
};

class IClipboard {
public:
    virtual ~IClipboard() = default;
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

/// Opens links in the player's browser.
class ILinkOpener {
public:
    virtual ~ILinkOpener() = default;

    /// Anything but a plain https address is refused with an error in the log.
    bool Open(const std::string& url);

private:
    virtual bool OpenChecked(const std::string& url) = 0;
};

/// The store's in-app review prompt. Each step ends with an error code, or with none when it worked.
class IReviewPrompt {
public:
    virtual ~IReviewPrompt() = default;
    virtual Task<std::optional<std::string>> RequestReviewFlow() = 0;
    virtual Task<std::optional<std::string>> LaunchReviewFlow() = 0;
};

/// Collects the log and shows it over the game.
class ILogConsole {
public:
    virtual ~ILogConsole() = default;
    virtual void ShowLogWindow() = 0;
    virtual std::string GetAllLogs() const = 0;
};

} // namespace engine
