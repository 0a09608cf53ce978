/*
 * Formats the message and throws it, outside the template that callers use.
 */
#include "engine/core/Error.h"

namespace engine {

void FailWith(fmt::string_view format, fmt::format_args arguments) {
    throw Error(fmt::vformat(format, arguments));
}

} // namespace engine
