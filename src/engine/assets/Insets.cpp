/*
 * Spreads the numbers over the four sides by repeating them: "10 20" gives 10, 20, 10, 20, while a
 * count that does not divide four fails.
 */
#include "engine/assets/Insets.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

namespace engine {

Vector4 ParseInsets(std::string_view text) {
    const auto words = strings::Words(text);
    Vector4 insets;
    for (size_t side = 0; side < 4 && !words.empty(); ++side) {
        const auto number = strings::ParseReal(words[side % words.size()]);
        if (!number || 4 % words.size() != 0)
            Fail("expected 1, 2 or 4 numbers but found '{0}'", text);
        insets[static_cast<int>(side)] = static_cast<float>(*number);
    }
    return insets;
}

} // namespace engine
