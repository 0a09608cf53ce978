#pragma once

#include "data/config/BaseConfig.h"

#include <any>
#include <map>

namespace data {

/// A table of keys and value texts. A subclass offers one typed method for each key, built on `Read`.
class BaseConfigConstants : public IConfigParser {
public:
    const OrderedMap<std::string, std::string>& Data() const { return _data; }

    void Parse(const TableRows& rows) override;

protected:
    /// The key's value, parsed on first use and then kept. A missing key or a bad value fails only this read.
    template <class Parser>
    const auto& Read(std::string_view key, const Parser& parse) const {
        using Value = std::decay_t<decltype(parse(std::string()))>;
        const auto parseAny = [&](const std::string& text) { return std::any(Value(parse(text))); };
        return std::any_cast<const Value&>(Cached(key, parseAny));
    }

    int Int(std::string_view key) const;
    float Float(std::string_view key) const;
    const std::vector<int>& Ints(std::string_view key) const;
    const PartLinearData& LevelTable(std::string_view key) const;

private:
    const std::any& Cached(std::string_view key, const std::function<std::any(const std::string&)>& parse) const;

    OrderedMap<std::string, std::string> _data;
    mutable std::map<std::string, std::any, std::less<>> _parsed;
};

} // namespace data
