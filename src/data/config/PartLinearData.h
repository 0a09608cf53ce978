#pragma once

#include <map>
#include <memory>
#include <string>

namespace data {

class PartLinearsConfig;

/// A named table of values by level. It never interpolates. Copies share their levels, so rows hold one by value.
class PartLinearData {
public:
    /// A table without levels, which fails every lookup.
    PartLinearData() = default;
    PartLinearData(std::string id, std::map<int, float> map);

    const std::string& Id() const { return _id; }

    /// A level above the table takes the last value. Any other missing level is logged and takes the last value too,
    /// unless `precisePoints` is off: then it takes that of the nearest level below, or else the first.
    float GetByLevel(int level, bool precisePoints = true) const;
    bool HasKey(int level) const { return _map && _map->contains(level); }
    int GetLastKey() const;
    bool IsEmpty() const { return !_map || _map->empty(); }

private:
    const std::map<int, float>& Levels() const;
    float GetValueForLeftConstantInterval(int level) const;

    std::string _id;
    std::shared_ptr<const std::map<int, float>> _map;
};

/// Finds level tables by id while other tables load, and afterwards.
class PartLinearUtils {
public:
    static void SetConfig(const PartLinearsConfig& config);
    static const PartLinearData& Get(std::string_view id);
};

} // namespace data
