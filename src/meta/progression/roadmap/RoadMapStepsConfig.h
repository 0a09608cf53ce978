#pragma once

#include "data/config/BaseConfig.h"
#include "data/rewards/RewardData.h"
#include "meta/collection/units/UnitType.h"

namespace meta {

/// What a step of the free road map announces besides its rewards.
struct RoadmapStepVisualData {
    OrderedMap<UnitType, std::vector<int>> UnitsInSummon;
    /// The name of a battlefield pattern.
    std::string SectorBg;
    std::string Feature;

    FIELDS(UnitsInSummon, SectorBg, Feature)
};

struct RoadMapStepData {
    int Index = 0;
    int RoadmapId = 0;
    /// The battle level that opens the step. It also names the step in the save.
    int StepProgress = 0;
    data::RewardList Rewards;
    std::optional<RoadmapStepVisualData> VisualData;
};

/// The steps of one road map, from the first to the last.
using RoadMapSteps = std::vector<RoadMapStepData>;

/// The steps of every road map: 0 is the free one, and the paid ones follow in order.
class RoadMapStepsConfig final : public data::BaseConfig<int, RoadMapStepData, &RoadMapStepData::Index> {
public:
    /// By `StepProgress`, in table order. A road map without rows is an error.
    const OrderedMap<int, RoadMapStepData>& GetSteps(int roadMapId) const { return _stepsByRoadMap.at(roadMapId); }

    void Parse(const data::TableRows& rows) override;

private:
    RoadMapStepData ParseData(const data::ConfigRow& row) const override;

    OrderedMap<int, OrderedMap<int, RoadMapStepData>> _stepsByRoadMap;
};

} // namespace meta
