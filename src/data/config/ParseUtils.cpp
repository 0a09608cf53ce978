/*
 * Converts the text of table cells into numbers, lists, records, dates and schedules. List texts
 * are first cut by StringToStringArray, and the pieces go to the parsers of single values, so one
 * bad item fails the whole cell. The number, bool and record parsers stop with Fail on text they
 * cannot read, while the date and crontab parsers answer with a fallback or none.
 */
#include "data/config/ParseUtils.h"

#include "battle/effects/EffectTypes.h"
#include "battle/frame/tables/MonsterTypes.h"
#include "data/config/EnumParser.h"

namespace data {
namespace {

std::string Without(std::string_view text, std::string_view characters) {
    std::string rest(text);
    // Removes the characters wherever they stand, not just at the ends, so "1 000" is read as
    // 1000.
    std::erase_if(rest, [&](char character) { return characters.find(character) != characters.npos; });
    return rest;
}

/// Rewrites a slashed date, month first unless it begins with the year, and a short time into the ISO form.
std::string ToIsoForm(std::string_view text) {
    // Without a time the search gives npos, which the minimum turns into the length of the text.
    const size_t dateEnd = std::min(text.find_first_of(" T"), text.size());
    std::vector<std::string_view> date = strings::Words(text.substr(0, dateEnd), "-/.");
    if (date.size() != 3)
        return "";
    // A first part that is not four characters long is taken for the month: 05, 01, 2024 rotates
    // to 2024, 05, 01.
    if (date[0].size() != 4)
        std::ranges::rotate(date, date.begin() + 2);
    // Padding to two digits lets "5/1/2024" come out as "2024-05-01".
    const std::string day = fmt::format("{0}-{1:0>2}-{2:0>2}", date[0], date[1], date[2]);
    if (dateEnd == text.size())
        return day;

    std::string time(strings::Trim(text.substr(dateEnd + 1)));
    // A colon at index 1 means an hour of one digit: "9:30" becomes "09:30". This must come first,
    // because the next step counts on the minutes ending at index 5.
    if (time.find(':') == 1)
        time.insert(0, "0");
    // Adds the seconds where they are missing, ahead of any suffix: "09:30" becomes "09:30:00" and
    // "09:30Z" becomes "09:30:00Z".
    if (time.size() >= 5 && (time.size() == 5 || time[5] != ':'))
        time.insert(5, ":00");
    return day + "T" + time;
}

} // namespace

int ParseUtils::StringToInt(std::string_view text) {
    if (strings::IsBlank(text))
        return 0;
    const std::optional<int64_t> value = strings::ParseInteger(Without(text, " "));
    // The number is parsed in 64 bits and checked before the cast, so one too large for an int
    // fails instead of wrapping.
    if (!value || !std::in_range<int>(*value))
        Fail("Can't convert string '{0}' to int", text);
    return static_cast<int>(*value);
}

float ParseUtils::StringToFloat(std::string_view text) {
    if (strings::IsBlank(text))
        return 0;
    const std::optional<double> value = strings::ParseReal(Without(text, " "));
    // The range is checked as a double, before the narrowing could lose the value.
    if (!value || std::abs(*value) > std::numeric_limits<float>::max())
        Fail("Can't convert string '{0}' to float", text);
    return static_cast<float>(*value);
}

bool ParseUtils::StringToBool(std::string_view text) {
    const std::string word = strings::ToLower(strings::Trim(text));
    if (text == "1" || word == "true")
        return true;
    if (text == "0" || word == "false" || word.empty())
        return false;
    Fail("Can't convert string '{0}' to bool", text);
}

Vector2 ParseUtils::StringToVector2(std::string_view text) {
    if (strings::IsBlank(text))
        return {};
    const std::vector<std::string> items = StringToStringArray(text);
    // Items past the second are ignored without being parsed, whereas ParseColor converts its
    // whole list before it counts.
    if (items.size() < 2)
        Fail("The vector '{0}' needs 2 numbers", text);
    return {StringToFloat(items[0]), StringToFloat(items[1])};
}

TimeSpan ParseUtils::StringToMinutes(std::string_view text) {
    return TimeSpan::FromMinutes(StringToInt(text));
}

std::vector<std::string> ParseUtils::StringToStringArray(std::string_view text, char separator, int count) {
    std::vector<std::string> items;
    for (std::string& piece : strings::Split(Without(text, "\" "), separator)) {
        // Once the list is full, later pieces are glued back with their separator: "a:b:c" cut at
        // ':' with a count of 2 gives "a" and "b:c". The default of -1 sets no limit.
        if (count > 0 && std::ssize(items) == count)
            items.back() += separator + piece;
        else
            items.push_back(std::move(piece));
    }
    return items;
}

std::vector<int> ParseUtils::StringToIntArray(std::string_view text, char separator) {
    std::vector<int> values;
    for (const std::string& item : StringToStringArray(text, separator))
        values.push_back(StringToInt(item));
    return values;
}

std::vector<float> ParseUtils::StringToFloatArray(std::string_view text) {
    std::vector<float> values;
    for (const std::string& item : StringToStringArray(text))
        values.push_back(StringToFloat(item));
    return values;
}

std::vector<std::string> ParseUtils::StringToParts(std::string_view text, size_t required, int count) {
    std::vector<std::string> parts = StringToStringArray(text, SeparatorSubList, count);
    if (parts.size() < required)
        Fail("'{0}' needs {1} parts separated by '{2}'", text, required, SeparatorSubList);
    return parts;
}

OrderedMap<int, int> ParseUtils::StringToIntIntDictionary(std::string_view text) {
    // The value may hold several numbers, of which the first counts: "3:4:5" maps 3 to 4. The
    // others must still parse as ints.
    return StringToDictionary(
        text, StringToInt, [](const std::string& value) { return StringToIntArray(value, SeparatorSubList).front(); });
}

std::vector<battle::VulnerabilityModifier> ParseUtils::StringToEffectGroupData(std::string_view text) {
    std::vector<battle::VulnerabilityModifier> modifiers;
    for (const std::string& item : StringToStringArray(text)) {
        if (item.empty())
            continue;
        const std::vector<std::string> parts = StringToParts(item, 2);
        const auto group = ParseEnum<battle::EffectGroup>(parts[0]);
        // A modifier must name one concrete group, so these two are refused even though they are
        // valid names of the enum.
        if (group == battle::EffectGroup::Unknown || group == battle::EffectGroup::All)
            Fail("Can't use 'Unknown' or 'All' group in vulnerability modifier");
        modifiers.push_back({group, StringToFloat(parts[1])});
    }
    return modifiers;
}

battle::EnemySpawnPositionData ParseUtils::StringToEnemySpawnPosition(std::string_view text) {
    const std::vector<std::string> parts = StringToParts(text, 1);
    // Parts that the cell leaves out keep the defaults of the struct.
    battle::EnemySpawnPositionData position{ParseEnum<battle::EnemySpawnPositionType>(parts[0])};
    if (parts.size() > 1)
        position.SpawnWidth = StringToFloat(parts[1]);
    if (parts.size() > 2)
        position.OffsetWidth = StringToFloat(parts[2]);
    return position;
}

Color ParseUtils::ParseColor(std::string_view text) {
    const std::vector<float> numbers = StringToFloatArray(text);
    if (numbers.size() < 4)
        Fail("The colour '{0}' needs 4 numbers", text);
    // Drops the fraction and keeps the low 8 bits, so values out of range wrap rather than clamp:
    // 256 gives 0 and -1 gives 255.
    const auto channel = [&](size_t index) { return math::TruncateToInt(numbers[index]) & 0xFF; };
    return Color::FromBytes(channel(0), channel(1), channel(2), channel(3));
}

DateTime ParseUtils::ParseDateTime(std::string_view text, DateTime fallback) {
    return TryParseDateTime(text).value_or(fallback);
}

std::optional<DateTime> ParseUtils::TryParseDateTime(std::string_view text) {
    return DateTime::ParseIso(ToIsoForm(strings::Trim(text)));
}

std::optional<CronSchedule> ParseUtils::ParseCrontab(std::string_view text) {
    constexpr std::pair<std::string_view, std::string_view> shortcuts[] = {
        {"d1", "0 0 * * *"},
        {"d7", "0 0 * * 1"},
        {"m1", "0 0 1 * *"},
    };
    for (const auto& [shortcut, expression] : shortcuts) {
        // A shortcut must match exactly, without trimming or change of case; other text is parsed
        // as an expression.
        if (text == shortcut)
            return CronSchedule::TryParse(expression);
    }
    return CronSchedule::TryParse(text);
}

} // namespace data
