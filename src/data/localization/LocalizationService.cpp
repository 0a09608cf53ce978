#include "data/localization/LocalizationService.h"

#include "data/localization/LocalizationDebugger.h"
#include "data/localization/LocalizationsConfig.h"
#include "data/text/StringExtensions.h"

namespace data {

LocalizationService::LocalizationService(HardLocalizationsConfig& hardLoc, LocalizationsConfig& config)
    : _hardLoc(hardLoc), _config(config) {}

void LocalizationService::SetInstance(LocalizationService& instance) {
    Hooks::Set(instance);
}

std::string LocalizationService::Localize(std::string_view key, const Replacers& replacers) {
    return IsLocalizationKey(key) ? Hooks::Get<LocalizationService>().LocalizeKey(key, replacers) : std::string(key);
}

std::string LocalizationService::Localize(std::string_view key, const std::string& valReplacer) {
    return Localize(key, Replacers{{ValueMarker, valReplacer}});
}

std::string LocalizationService::Localize(std::string_view key, int valReplacer) {
    return Localize(key, std::to_string(valReplacer));
}

std::string LocalizationService::GetTimeSpanString(TimeSpan span) {
    if (span.TotalHours() >= 25) {
        return span.Hours() == 0 ? fmt::format("{0}d", span.Days())
                                 : fmt::format("{0}d {1}h", span.Days(), span.Hours());
    }
    if (span.TotalHours() >= 1) {
        const int hours = static_cast<int>(span.TotalHours());
        return span.Minutes() == 0 ? fmt::format("{0}h", hours) : fmt::format("{0}h {1}m", hours, span.Minutes());
    }
    return span.Minutes() <= 0 ? fmt::format("{0}s", span.Seconds())
                               : fmt::format("{0}m {1}s", span.Minutes(), span.Seconds());
}

std::string LocalizationService::LocalizeKey(std::string_view key, const Replacers& replacers) const {
    if (!IsLocalizationKey(key))
        return std::string(key);
    std::optional<std::string> text = TryGetLocalization(key);
    if (!text) {
        Log::Error("Has no localization for key '{0}'. Key missed or localization is empty", key);
        return WithColorTag(key, "FF00FF");
    }
    if (const LocalizationDebugger* debugger = LocalizationDebugger::Instance(); debugger && debugger->ShowLocKeys)
        return WithColorTag(key, "00FFFF");

    for (const auto& [marker, value] : replacers)
        text = strings::ReplaceAll(*text, marker, value);
    return strings::ReplaceAll(strings::ReplaceAll(*text, "\\n", "\n"), "\\\"", "\"");
}

std::optional<std::string> LocalizationService::TryGetLocalization(std::string_view key) const {
    const LocalizationData* row = TryGetLocalizationData(std::string(key));
    return row && !row->English.empty() ? std::optional(row->English) : std::nullopt;
}

const LocalizationData* LocalizationService::TryGetLocalizationData(const std::string& key) const {
    if (const LocalizationData* row = _hardLoc.Find(key))
        return row;
    if (_config.Data().empty())
        Log::Error("Can't find loc for '{0}' in HardLocalizationsConfig, when LocalizationsConfig is not loaded yet.",
                   key);
    return _config.Find(key);
}

} // namespace data
