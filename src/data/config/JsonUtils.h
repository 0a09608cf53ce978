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
        if (!TryRead(
                text, [&](const Json& json) { ReadValue(json, value, context); }, context.Repairs != nullptr, nullptr))
            value.reset();
        return value;
    }

    /// As above, for a caller that tells the player of a failure in words of its own: the reason goes to `failure`,
    /// and the error report is sent without a line in the log.
    template <class T>
    static std::optional<T> ToDeserialized(std::string_view text, const ReadContext& context, std::string& failure) {
        std::optional<T> value;
        if (!TryRead(
                text, [&](const Json& json) { ReadValue(json, value, context); }, context.Repairs != nullptr, &failure))
            value.reset();
        return value;
    }

private:
    static std::string Indent(std::string_view text);
    /// `asWritten`: numbers are kept as the text wrote them, for stored data that a repair may tell of. `failure`,
    /// where given, receives the reason, and the error report is sent without a line in the log.
    static bool TryRead(std::string_view text, const std::function<void(const Json&)>& read, bool asWritten,
                        std::string* failure);
};

} // namespace data
