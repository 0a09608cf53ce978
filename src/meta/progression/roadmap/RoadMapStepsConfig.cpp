/*
 * Turns table rows into steps and groups them by road map and then by level, so that GetSteps can
 * hand out one road map.
 */
#include "meta/progression/roadmap/RoadMapStepsConfig.h"

#include "data/config/JsonUtils.h"
#include "data/rewards/RewardFactory.h"

namespace meta {

void RoadMapStepsConfig::Parse(const data::TableRows& rows) {
    BaseConfig::Parse(rows);
    // Parsing again must not run into the steps of the previous table.
    _stepsByRoadMap.clear();
    for (const auto& [index, step] : Data()) {
        // The same level may occur in different road maps, but not twice in one, since it is the
        // key of the step.
        if (!_stepsByRoadMap[step.RoadmapId].TryAdd(step.StepProgress, step))
            Fail("Road map {0} has two steps at level {1}", step.RoadmapId, step.StepProgress);
    }
}

RoadMapStepData RoadMapStepsConfig::ParseData(const data::ConfigRow& row) const {
    constexpr size_t VisualColumn = 4;
    RoadMapStepData step{.Index = row.Int(0),
                         .RoadmapId = row.Int(1),
                         .StepProgress = row.Int(2),
                         .Rewards = data::RewardFactory::CreateRewardList(row[3]),
                         .VisualData = {}};
    // A row may end before the visual column; VisualData then stays without a value.
    if (row.size() > VisualColumn)
        step.VisualData = row.JsonCell<RoadmapStepVisualData>(VisualColumn);
    return step;
}

} // namespace meta
