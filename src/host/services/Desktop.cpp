/*
 * Serves the engine's device details, clipboard, links and review prompt through uname, system
 * files and SDL. Clipboard and LinkOpener each take a flag when built: without a desktop, text
 * stays inside the object and links are only logged. Both review flows run the same step, which
 * waits for the next frame and then reports a result without showing anything.
 */
#include "host/services/Desktop.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/tasks/Waits.h"
#include "host/services/Crypto.h"
#include "host/services/ServiceFaults.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <fstream>

namespace host {

using namespace engine;

namespace {

constexpr const char* ApplicationVersion = "1.0.0";

// A file that cannot be opened leaves the line empty, so the fallback covers a missing file as
// well as a blank first line.
std::string FirstLineOf(const char* file, std::string fallback) {
    std::string line;
    std::getline(std::ifstream(file), line);
    return strings::IsBlank(line) ? std::move(fallback) : line;
}

Task<std::optional<std::string>> ReviewStep() {
    co_await NextFrame();
    if (Local<ServiceFaults>().ReviewFails)
        co_return "StoreNotFound";
    co_return std::nullopt;
}

} // namespace

// The prefix is part of the digested text, so changing it would give every machine a new
// identifier.
DeviceInfo ReadDeviceInfo() {
    utsname system{};
    uname(&system);
    return {
        .Name = system.nodename,
        .Type = "Desktop",
        .Model = FirstLineOf("/sys/class/dmi/id/product_name", "PC"),
        .OperatingSystem = fmt::format("{0} {1}", system.sysname, system.release),
        .ProcessorType = system.machine,
        .UniqueIdentifier = crypto::Digest("castle-defence " + FirstLineOf("/etc/machine-id", system.nodename)),
        .ApplicationVersion = ApplicationVersion,
        .SystemMemoryMegabytes = SDL_GetSystemRAM(),
    };
}

std::string Clipboard::Text() const {
    if (!_usesDesktop)
        return _text;
    // SDL allocates this text and SDL_free must release it; the returned string is copied from it
    // first.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

void Clipboard::SetText(const std::string& text) {
    if (!_usesDesktop)
        _text = text;
    else if (SDL_SetClipboardText(text.c_str()) != 0)
        Log::Error("Cannot copy to the clipboard: {0}", SDL_GetError());
}

bool LinkOpener::OpenChecked(const std::string& url) {
    Log::Info("Opening {0}", url);
    // Without a desktop the test stops before SDL is called, and the link counts as opened.
    if (!_usesDesktop || SDL_OpenURL(url.c_str()) == 0)
        return true;
    Log::Error("Cannot open the link: {0}", SDL_GetError());
    return false;
}

Task<std::optional<std::string>> LocalReviewPrompt::RequestReviewFlow() {
    return ReviewStep();
}

Task<std::optional<std::string>> LocalReviewPrompt::LaunchReviewFlow() {
    return ReviewStep();
}

} // namespace host
