/*
 * Reads an integer out of stored text, giving the fallback where none can be parsed.
 */
#include "engine/platform/Preferences.h"

#include "engine/core/Math.h"
#include "engine/core/Strings.h"

namespace engine {

int IPreferences::GetInt(const std::string& key, int fallback) const {
    return math::SaturateToInt(strings::ParseInteger(GetString(key)).value_or(fallback));
}

} // namespace engine
