/*
 * Works out where a new enemy appears. The row across the spawn area is split into slots: one
 * method deals their numbers in random order, and the other takes one from the caller's list and
 * turns it into a position. Construct must have supplied the area before a position is asked for.
 */
#include "battle/units/enemies/EnemySpawnPositionGenerator.h"

#include "battle/frame/presets/StaticDataService.h"
#include "battle/frame/tables/MonstersConfig.h"
#include "battle/session/battlefield/Battlefield.h"
#include "battle/units/UnitPresets.h"
#include "framework/collections/RandomExtensions.h"

#include <numeric>

namespace battle {
namespace {

// Both widths must be set. With only one of them the preset's slot count applies and no jitter is
// added.
bool HasSpawnPositionData(const EnemySpawnPositionData& placement) {
    return placement.SpawnWidth && placement.OffsetWidth;
}

} // namespace

void EnemySpawnPositionGenerator::Construct(EnemySpawnArea& area) {
    _area = area;
}

std::vector<int> EnemySpawnPositionGenerator::GenerateSpawnPositions(int monsterId) const {
    std::vector<int> slots(static_cast<size_t>(EnemyCountInRow(_monsters[monsterId].SpawnPositionData)));
    std::iota(slots.begin(), slots.end(), 0);
    RandomExtensions::Shuffle(slots);
    return slots;
}

Vector3 EnemySpawnPositionGenerator::GenerateEnemyPos(std::vector<int>& spawnPositions,
                                                      const EnemySpawnPositionData& placement,
                                                      float spawnOffset) const {
    float sideways = 0;
    // For any other spawn type, or when no slot is left, the enemy appears in the middle of the
    // row and the list stays as it is.
    if (placement.SpawnType == EnemySpawnPositionType::Random && !spawnPositions.empty()) {
        sideways = GetHorizontalOffset(spawnPositions.back(), placement);
        spawnPositions.pop_back();
    }
    return _area->Object().Position() + Vector3(sideways, 0, spawnOffset);
}

int EnemySpawnPositionGenerator::EnemyCountInRow(const EnemySpawnPositionData& placement) const {
    const EnemySpawnPreset& preset = _staticData.EnemySpawnPreset();
    if (!HasSpawnPositionData(placement))
        return std::max(preset.EnemyCountInRow, 0);
    // A row 10 wide holds three monsters of width 3, as 3.33 is cut to 3. A monster of width 12
    // gets 0 slots.
    return *placement.SpawnWidth > 0 ? math::TruncateToInt(preset.SpawnWidth / *placement.SpawnWidth) : 0;
}

float EnemySpawnPositionGenerator::GetStep(const EnemySpawnPositionData& placement) const {
    // Divides by the slot count, so the caller has to rule out 0 first, as GetHorizontalOffset
    // does.
    return _staticData.EnemySpawnPreset().SpawnWidth / static_cast<float>(EnemyCountInRow(placement));
}

float EnemySpawnPositionGenerator::GetHorizontalOffset(int position, const EnemySpawnPositionData& placement) const {
    // A monster wider than the row has no slots, but may be handed one that another kind left over.
    if (EnemyCountInRow(placement) == 0)
        return 0;

    const float rowWidth = _staticData.EnemySpawnPreset().SpawnWidth;
    const float jitter =
        HasSpawnPositionData(placement) ? Random::Range(-*placement.OffsetWidth / 2, *placement.OffsetWidth / 2) : 0;
    // Aims at the middle of the slot. With a row width of 10 and four slots the step is 2.5, so
    // slot 0 lies at -3.75 and slot 3 at 3.75, before jitter of up to half the offset width either
    // way.
    return -rowWidth / 2 + (static_cast<float>(position) + 0.5f) * GetStep(placement) + jitter;
}

} // namespace battle
