/*
 * Turns a key into shown text in fixed steps: find the row, choose singular or plural, fill in the
 * markers, then unescape. The static calls use the instance given to SetInstance, which must
 * therefore be set before the first key is localized. HardLocalizationsConfig is asked before
 * LocalizationsConfig, so its texts work while the larger table is still empty.
 */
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
    // Text that is not a key returns without touching the hook, so it needs no service.
    return IsLocalizationKey(key) ? Hooks::Get<LocalizationService>().LocalizeKey(key, replacers) : std::string(key);
}

std::string LocalizationService::Localize(std::string_view key, const std::string& valReplacer) {
    return Localize(key, Replacers{{ValueMarker, valReplacer}});
}

std::string LocalizationService::Localize(std::string_view key, int valReplacer) {
    return Localize(key, std::to_string(valReplacer));
}

std::string LocalizationService::GetTimeSpanString(TimeSpan span) {
    // Days are used from 25 hours, not 24: 24 hours 30 minutes gives "24h 30m", 25 hours gives "1d
    // 1h" and 48 hours gives "2d".
    if (span.TotalHours() >= 25) {
        return span.Hours() == 0 ? fmt::format("{0}d", span.Days())
                                 : fmt::format("{0}d {1}h", span.Days(), span.Hours());
    }
    if (span.TotalHours() >= 1) {
        // The total is needed because Hours() leaves out whole days and would give 0 for 24 hours.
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
    // This comes after the lookup, so a missing key stays magenta even with the switch on.
    if (const LocalizationDebugger* debugger = LocalizationDebugger::Instance(); debugger && debugger->ShowLocKeys)
        return WithColorTag(key, "00FFFF");

    // Forms must be chosen while the markers are still in the text. Once %val% had become "1", the
    // choice would find no replacer of that name and fall to the plural.
    text = ChooseCountForms(*text, replacers);
    for (const auto& [marker, value] : replacers)
        text = strings::ReplaceAll(*text, marker, value);
    // The table writes a line break as a backslash and an n. Done last, this also converts such
    // pairs in the values just filled in.
    return strings::ReplaceAll(strings::ReplaceAll(*text, "\\n", "\n"), "\\\"", "\"");
}

namespace {

/// Whether a value reads as the count one, once the tags around it, such as an icon or a colour, are left out.
bool IsOne(std::string_view value) {
    // A 1 inside colour tags counts as one; "10", "1.0" and a value with an unclosed tag do not.
    std::string shown;
    for (size_t at = 0; at < value.size(); ++at) {
        if (value[at] == '<') {
            const size_t end = value.find('>', at);
            if (end == std::string_view::npos)
                return false;
            at = end;
        } else if (value[at] != ' ') {
            shown.push_back(value[at]);
        }
    }
    return shown == "1";
}

} // namespace

std::string LocalizationService::ChooseCountForms(std::string_view text, const Replacers& replacers) {
    // "{%val%:card|cards}" reads "card" when the marker's value is 1, and "cards" for any other value. A text that
    // holds no such choice, or a brace that opens none, passes unchanged.
    std::string chosen;
    size_t at = 0;
    for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos)
            break;
        const std::string_view inside = text.substr(open + 1, close - open - 1);
        const size_t colon = inside.find(':');
        const size_t bar = inside.find('|', colon == std::string_view::npos ? 0 : colon);
        // Skipping leaves `at` where it was, so the passed text is copied later. With a nested
        // brace, the search goes on to the inner one.
        if (colon == std::string_view::npos || bar == std::string_view::npos || inside.find('{') != inside.npos)
            continue;
        const std::string_view marker = inside.substr(0, colon);
        const auto replacer = std::ranges::find(replacers, marker, &Replacers::value_type::first);
        // A marker without a replacer takes the plural.
        const bool isOne = replacer != replacers.end() && IsOne(replacer->second);
        // For "Draw {%val%:card|cards}!" with the value "1", open is 5 and close is 22: "Draw "
        // and "card" are appended, and `at` moves to 23, the "!".
        chosen.append(text.substr(at, open - at));
        chosen.append(isOne ? inside.substr(colon + 1, bar - colon - 1) : inside.substr(bar + 1));
        at = close + 1;
        open = close;
    }
    chosen.append(text.substr(at));
    return chosen;
}

std::optional<std::string> LocalizationService::TryGetLocalization(std::string_view key) const {
    const LocalizationData* row = TryGetLocalizationData(std::string(key));
    return row && !row->English.empty() ? std::optional(row->English) : std::nullopt;
}

const LocalizationData* LocalizationService::TryGetLocalizationData(const std::string& key) const {
    // A row found here ends the search even if its text is empty.
    if (const LocalizationData* row = _hardLoc.Find(key))
        return row;
    if (_config.Data().empty())
        Log::Error("Can't find loc for '{0}' in HardLocalizationsConfig, when LocalizationsConfig is not loaded yet.",
                   key);
    return _config.Find(key);
}

} // namespace data
