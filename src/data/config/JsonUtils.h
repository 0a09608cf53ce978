#pragma once

#include "framework/Prelude.h"

namespace data {

/// JSON texts of any type that has `FIELDS` or a `Codec`.
class JsonUtils {
public:
    template <class T>
    static std::string ToJson(const T& value) {
        return ToJsonText(value);
    }

    /// An object with one member, whose value is a text.
    static std::string ToJson(std::string_view key, std::string_view value);

    template <class T>
    static std::string ToJsonFormated(const T& value) {
        return Indent(ToJsonText(value));
    }

    /// None for a blank text or "null", and, after an error report, for a text that is not a `T`.
    template <class T>
    static std::optional<T> ToDeserialized(std::string_view text, const ReadContext& context = {}) {
        std::optional<T> value;
        if (!TryRead(text, [&](const Json& json) { ReadValue(json, value, context); }, context.Repairs != nullptr))
            value.reset();
        return value;
    }

private:
    static std::string Indent(std::string_view text);
    /// `asWritten`: numbers are kept as the text wrote them, for stored data that a repair may tell of.
    static bool TryRead(std::string_view text, const std::function<void(const Json&)>& read, bool asWritten);
};

} // namespace data
