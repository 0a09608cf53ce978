/*
 * Hands a link to the host's `OpenChecked` only once it has passed as https.
 */
#include "engine/platform/Device.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace engine {

bool ILinkOpener::Open(const std::string& url) {
    constexpr std::string_view scheme = "https://";
    // Refuses spaces and control characters anywhere; as unsigned, bytes from 0x80 up pass.
    const bool isPlain = std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
    if (isPlain && url.size() > scheme.size() && strings::ToLower(url).starts_with(scheme))
        return OpenChecked(url);
    Log::Error("Only https links can be opened: '{0}'", url);
    return false;
}

} // namespace engine
