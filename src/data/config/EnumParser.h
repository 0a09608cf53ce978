#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Error.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace data {

/// Reads the names of an enumeration in any letter case. Numbers and surrounding blanks are not accepted.
template <engine::DescribedEnum E>
class EnumParser {
public:
    static std::optional<E> TryConvert(std::string_view text) { return engine::EnumFromName<E>(text, true); }

    static E Convert(std::string_view text) {
        if (const std::optional<E> value = TryConvert(text))
            return *value;
        if (engine::strings::IsBlank(text))
            engine::Fail("Enum '{0}' doesn't have a case for an empty value: it is empty, but must name one",
                         DescribeEnum(E{}).TypeName());
        engine::Fail("Enum '{0}' doesn't have a case for value: '{1}'", DescribeEnum(E{}).TypeName(), text);
    }

    static E Convert(std::string_view text, E fallback) { return TryConvert(text).value_or(fallback); }

    static std::vector<E> Convert(const std::vector<std::string>& texts) {
        std::vector<E> values;
        for (const std::string& text : texts)
            values.push_back(Convert(text));
        return values;
    }

    /// One value for each name, in ascending order.
    static std::vector<E> GetValues() {
        std::vector<E> values = engine::EnumValues<E>();
        std::sort(values.begin(), values.end());
        return values;
    }
};

/// `EnumParser::Convert` as a single function, to hand to another parser.
template <engine::DescribedEnum E>
E ParseEnum(std::string_view text) {
    return EnumParser<E>::Convert(text);
}

} // namespace data
