#pragma once

#include "data/config/JsonUtils.h"
#include "engine/core/Cron.h"
#include "framework/Prelude.h"

namespace battle {
struct EnemySpawnPositionData;
struct VulnerabilityModifier;
} // namespace battle

namespace data {

/// The formats of table cells. A blank number is 0. Lists drop every space and double quote and keep empty items,
/// so an empty cell is a list of one empty item.
class ParseUtils {
public:
    static constexpr char SeparatorList = ',';
    static constexpr char SeparatorSubList = ':';

    static std::string StringToString(std::string_view text) { return std::string(text); }
    static int StringToInt(std::string_view text);
    static float StringToFloat(std::string_view text);
    /// Blank, "0", "1", or the words true and false.
    static bool StringToBool(std::string_view text);
    static Vector2 StringToVector2(std::string_view text);
    static TimeSpan StringToMinutes(std::string_view text);

    /// With a positive `count`, the last of at most that many items keeps the rest of the text.
    static std::vector<std::string> StringToStringArray(std::string_view text, char separator = SeparatorList,
                                                        int count = -1);
    static std::vector<int> StringToIntArray(std::string_view text, char separator = SeparatorList);
    static std::vector<float> StringToFloatArray(std::string_view text);

    /// The parts of a record such as "Gold:5", of which there must be at least `required`.
    static std::vector<std::string> StringToParts(std::string_view text, size_t required, int count = -1);

    static OrderedMap<int, int> StringToIntIntDictionary(std::string_view text);

    /// "key:value,key:value". A value may contain ':'; a repeated key is an error.
    template <class KeyParser, class ValueParser>
    static auto StringToDictionary(std::string_view text, const KeyParser& parseKey, const ValueParser& parseValue) {
        OrderedMap<std::decay_t<decltype(parseKey(std::string()))>, std::decay_t<decltype(parseValue(std::string()))>>
            dictionary;
        for (const std::string& item : StringToStringArray(text)) {
            const std::vector<std::string> parts = StringToParts(item, 2, 2);
            const auto key = parseKey(parts[0]);
            dictionary.Add(key, parseValue(parts[1]));
        }
        return dictionary;
    }

    /// "Fire:0.5,Ice:-0.2"; empty items are skipped.
    static std::vector<battle::VulnerabilityModifier> StringToEffectGroupData(std::string_view text);
    /// "Type[:width[:offset]]".
    static battle::EnemySpawnPositionData StringToEnemySpawnPosition(std::string_view text);

    /// Red, green, blue and alpha from 0 to 255.
    static Color ParseColor(std::string_view text);
    /// "2024-05-01" or "05/01/2024", with an optional time. Anything else gives `fallback`.
    static DateTime ParseDateTime(std::string_view text, DateTime fallback);
    static std::optional<DateTime> TryParseDateTime(std::string_view text);
    /// A cron expression, or "d1" (daily), "d7" (Mondays), "m1" (monthly). Anything else gives none.
    static std::optional<CronSchedule> ParseCrontab(std::string_view text);

    template <class T>
    static std::optional<T> ParseJson(std::string_view text) {
        return JsonUtils::ToDeserialized<T>(text);
    }
};

} // namespace data
