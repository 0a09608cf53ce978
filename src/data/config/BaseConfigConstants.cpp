#include "data/config/BaseConfigConstants.h"

namespace data {

void BaseConfigConstants::Parse(const TableRows& rows) {
    OrderedMap<std::string, std::string> data;
    ForEachRow(rows, [&](const ConfigRow& row) {
        std::string value = row[1];
        data.Add(row[0], std::move(value));
    });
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
        return _parsed.emplace(key, parse(_data.at(std::string(key)))).first->second;
    } catch (const std::exception& failure) {
        Fail("{0} (table '{1}', key '{2}')", failure.what(), ConfigName(), key);
    }
}

} // namespace data
