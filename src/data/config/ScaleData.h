#pragma once

#include "data/config/PartLinearData.h"

#include <vector>

namespace battle {
enum class Stats;
}

namespace data {

/// What scales a value of a battle table: the unit stats that apply to it, and a base factor and supplement.
struct ScaleData {
    std::vector<battle::Stats> Stats;
    float BaseScale = 1;
    float BaseSupplement = 0;
};

/// A number together with what scales it.
class StatScaleValue : public ScaleData {
public:
    StatScaleValue() = default;
    StatScaleValue(float value, std::vector<battle::Stats> stats, float baseScale = 1, float baseSupplement = 0)
        : ScaleData{std::move(stats), baseScale, baseSupplement}, _value(value) {}

    float GetValue() const { return (_value + BaseSupplement) * BaseScale; }

private:
    float _value = 0;
};

/// A level table together with what scales its values.
class StatScalePartLinearData : public ScaleData {
public:
    StatScalePartLinearData() = default;
    StatScalePartLinearData(PartLinearData data, std::vector<battle::Stats> stats)
        : ScaleData{std::move(stats)}, _data(std::move(data)) {}

    const PartLinearData& GetValue() const { return _data; }

private:
    PartLinearData _data;
};

} // namespace data
