#pragma once

#include "engine/platform/Device.h"

#include <vector>

namespace host {

/// The identifier is a digest of the machine's id, which itself must stay private.
engine::DeviceInfo ReadDeviceInfo();

/// The system's clipboard or, without a desktop, one of its own.
class Clipboard final : public engine::IClipboard {
public:
    explicit Clipboard(bool usesDesktop) : _usesDesktop(usesDesktop) {}

    std::string Text() const override;
    void SetText(const std::string& text) override;

private:
    bool _usesDesktop;
    std::string _text;
};

/// Logs each link and, with a desktop, hands it to the browser.
class LinkOpener final : public engine::ILinkOpener {
public:
    explicit LinkOpener(bool usesDesktop) : _usesDesktop(usesDesktop) {}

private:
    bool OpenChecked(const std::string& url) override;

    bool _usesDesktop;
};

/// There is no store here. A store is free to end the flow without showing its prompt, and this one always does.
class LocalReviewPrompt final : public engine::IReviewPrompt {
public:
    engine::Task<std::optional<std::string>> RequestReviewFlow() override;
    engine::Task<std::optional<std::string>> LaunchReviewFlow() override;
};

} // namespace host
