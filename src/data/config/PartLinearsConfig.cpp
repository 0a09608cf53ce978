#include "data/config/PartLinearsConfig.h"

namespace data {
namespace {

bool HasLoopParams(const std::string& text) {
    return std::ranges::count(text, ParseUtils::SeparatorSubList) == 2;
}

int Sum(int left, int right) {
    return math::SaturateToInt(int64_t{left} + right);
}

float Sum(float left, float right) {
    return left + right;
}

/// Far more levels than any table needs: a longer loop is a slip of the keyboard that would exhaust the memory.
constexpr int MaxLoopEntries = 100'000;
/// The same for the whole table, whose many loops could otherwise add up to as much.
constexpr int MaxTableEntries = 1'000'000;

/// Takes the entries of one cell from what the table has left.
void Spend(int& room, int64_t entries, const std::string& text) {
    if (entries > room)
        Fail("The cell '{0}' takes the table past {1} entries in all", text, MaxTableEntries);
    room -= static_cast<int>(entries);
}

/// Levels must differ, so a loop of levels needs a step; values may repeat.
template <class T>
std::vector<T> LoopToArray(const std::string& text, T (*parse)(std::string_view), bool needsStep, int& room) {
    const std::vector<std::string> parts = ParseUtils::StringToParts(text, 3);
    std::vector<T> values{parse(parts[0])};
    const T step = parse(parts[1]);
    const int count = ParseUtils::StringToInt(parts[2]);
    if (count > MaxLoopEntries)
        Fail("The loop '{0}' makes {1} entries, more than {2}", text, count, MaxLoopEntries);
    Spend(room, std::max(count, 1), text);
    if (needsStep && step == 0 && count > 1)
        Fail("The loop '{0}' repeats one level: its step is 0", text);
    while (std::ssize(values) < count)
        values.push_back(Sum(values.back(), step));
    return values;
}

/// A cell is a loop or a plain list; either way its entries come out of what the table has left.
template <class T, class Plain>
std::vector<T> ReadCell(const std::string& text, T (*parse)(std::string_view), bool isLevels, int& room, Plain plain) {
    if (HasLoopParams(text))
        return LoopToArray(text, parse, isLevels, room);
    std::vector<T> entries = plain();
    Spend(room, std::ssize(entries), text);
    return entries;
}

std::map<int, float> ToDictionary(const std::string& id, const std::vector<int>& levels,
                                  const std::vector<float>& values) {
    if (values.size() < levels.size())
        Fail("PartLinear '{0}' should has the same X and Y values: {1} != {2}", id, levels.size(), values.size());
    std::map<int, float> map;
    for (size_t i = 0; i < levels.size(); ++i) {
        if (!map.emplace(levels[i], values[i]).second)
            Fail("PartLinear '{0}' contains duplicated X keys: '{1}'", id, levels[i]);
    }
    return map;
}

} // namespace

void PartLinearsConfig::Parse(const TableRows& rows) {
    _room = MaxTableEntries;
    BaseConfig::Parse(rows);
}

PartLinearData PartLinearsConfig::ParseData(const ConfigRow& row) const {
    const std::string& id = row[0];
    const std::vector<int> levels = ReadCell(row[1], ParseUtils::StringToInt, true, _room, [&] { return row.Ints(1); });
    const std::vector<float> values =
        ReadCell(row[2], ParseUtils::StringToFloat, false, _room, [&] { return row.Floats(2); });
    row.ForgetColumn();
    return {id, ToDictionary(id, levels, values)};
}

} // namespace data
