#include "data/config/JsonUtils.h"

#include "services/analytics/StatisticsService.h"

#include <nlohmann/json.hpp>

namespace data {

std::string JsonUtils::ToJson(std::string_view key, std::string_view value) {
    return ToJsonText(OrderedMap<std::string, std::string>{{std::string(key), std::string(value)}});
}

std::string JsonUtils::Indent(std::string_view text) {
    return json::Parse(text).dump(2);
}

bool JsonUtils::TryRead(std::string_view text, const std::function<void(const Json&)>& read, bool asWritten,
                        std::string* failure) {
    if (strings::IsBlank(text))
        return false;
    try {
        // The library's own message of a syntax error is no help to a reader of the log, and quotes the text.
        read(json::ParseWithoutQuoting(text, asWritten));
        return true;
    } catch (const std::exception& error) {
        const std::string message = fmt::format("The text cannot be read: {0}", error.what());
        if (failure) {
            *failure = error.what();
            services::StatisticsService::ReportErrorQuietly("[JsonUtils] ToDeserialized<T>", message);
        } else {
            services::StatisticsService::ReportError("[JsonUtils] ToDeserialized<T>", message);
        }
        return false;
    }
}

} // namespace data
