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

bool JsonUtils::TryRead(std::string_view text, const std::function<void(const Json&)>& read, bool asWritten) {
    if (strings::IsBlank(text))
        return false;
    try {
        // The library's own message of a syntax error is no help to a reader of the log, and quotes the text.
        read(json::ParseWithoutQuoting(text, asWritten));
        return true;
    } catch (const std::exception& failure) {
        services::StatisticsService::ReportError("[JsonUtils] ToDeserialized<T>",
                                                 fmt::format("The text cannot be read: {0}", failure.what()));
        return false;
    }
}

} // namespace data
