/*
 * Keeps a table of keys and value texts and parses each value when it is first asked for. `Parse`
 * stores only texts, while the typed getters go through `Read` to `Cached`, which holds one parsed
 * result per key. A key must therefore be read as the same type each time, since `std::any_cast`
 * throws on another.
 */
#include "data/config/BaseConfigConstants.h"

namespace data {

void BaseConfigConstants::Parse(const TableRows& rows) {
    OrderedMap<std::string, std::string> data;
    ForEachRow(rows, [&](const ConfigRow& row) {
        const std::string& key = row[0];
        std::string value = row[1];
        row.ForgetColumn();
        if (data.Find(key))
            FailTakenKey(key);
        data.Add(key, std::move(value));
    });
    // Both members change only after every row was read, so a failing row leaves the old table
    // usable. The cache must be emptied with the texts it came from, which also ends the
    // references that `Ints` and `LevelTable` gave out.
    _data = std::move(data);
    _parsed.clear();
}

int BaseConfigConstants::Int(std::string_view key) const {
    return Read(key, ParseUtils::StringToInt);
}

float BaseConfigConstants::Float(std::string_view key) const {
    return Read(key, ParseUtils::StringToFloat);
}

const std::vector<int>& BaseConfigConstants::Ints(std::string_view key) const {
    return Read(key, [](const std::string& text) { return ParseUtils::StringToIntArray(text); });
}

const PartLinearData& BaseConfigConstants::LevelTable(std::string_view key) const {
    return Read(key, PartLinearUtils::Get);
}

const std::any& BaseConfigConstants::Cached(std::string_view key,
                                            const std::function<std::any(const std::string&)>& parse) const {
    if (const auto found = _parsed.find(key); found != _parsed.end())
        return found->second;
    try {
        const std::string* text = _data.Find(std::string(key));
        if (!text)
            Fail("The key is missing: the table has no row of it, but the game reads one");
        // If parsing throws, nothing is stored and the next read tries again. Later insertions
        // into the `std::map` do not move this entry, so the returned reference holds until the
        // next successful `Parse`.
        return _parsed.emplace(key, parse(*text)).first->second;
    } catch (const std::exception& failure) {
        Fail("{0} (table '{1}', key '{2}')", failure.what(), ConfigName(), key);
    }
}

} // namespace data
