/*
 * Finds places for new summons in two ways: evenly along a line, or at random inside a rectangle.
 * Both compare candidates with the circles recorded in the SummonContainer, unless the caller
 * allows used positions. A blocked spot on the line moves in depth until it is free, while a
 * blocked random spot is thrown away and drawn again. The results are only returned; recording
 * them in the container is left to the caller.
 */
#include "battle/units/summons/SummonSpawnPositionGenerator.h"

#include "battle/frame/presets/StaticDataService.h"
#include "battle/session/battlefield/BattlefieldService.h"
#include "battle/units/UnitPresets.h"

#include <algorithm>

namespace battle {
namespace {

// Bounds the random search, so a full area ends in a shorter result and not in an endless loop.
constexpr int MaxRandomTries = 100;

// Two circles need more than the sum of their radii plus the minimum distance between centres.
// With radii of 0.5 each, centres 1 apart clash and centres 1.2 apart do not.
bool IsPositionTaken(Vector3 position, float radius, const std::vector<TakenPosition>& taken) {
    return std::ranges::any_of(taken, [&](const TakenPosition& other) {
        return glm::distance(position, other.Position) <=
               other.Radius + radius + SummonSpawnPositionGenerator::MinDistanceBetweenSummons;
    });
}

/// The depth of the first free row at or beyond the spot.
float GetForwardPosition(const SummonSpawnData& line, Vector3 spot, float radius,
                         const std::vector<TakenPosition>& taken) {
    // Only the depth changes, so the spot keeps its place along the line. RowDistance has to be
    // positive for the search to move forward.
    while (IsPositionTaken(spot, radius, taken))
        spot.z += line.RowDistance;
    return spot.z;
}

} // namespace

std::vector<Vector3> SummonSpawnPositionGenerator::GenerateLinePositions(SummonUnitType summonUnitType, float radius,
                                                                         int count, bool spawnOnUsedPositions) const {
    const SummonSpawnData& line = _staticData.SummonSpawnPreset().SpawnData.at(summonUnitType);
    const Vector3 center = _battlefield.Current().SummonSpawnArea->Object().Position();
    const std::vector<TakenPosition> taken =
        spawnOnUsedPositions ? std::vector<TakenPosition>() : _summons.GetPositionsAndRadius(summonUnitType);

    std::vector<Vector3> spots;
    for (int i = 1; i <= count; ++i) {
        // Dividing by count + 1 leaves a gap at both ends. With HalfSizeX 4 and count 3 the gap is
        // 2, which puts the spots at -2, 0 and 2 from the centre; a single spot lands in the
        // middle.
        const float gap = 2 * line.HalfSizeX / static_cast<float>(count + 1);
        Vector3 spot = center + Vector3(gap * static_cast<float>(i) - line.HalfSizeX, 0, line.OffsetZ);
        spot.z = GetForwardPosition(line, spot, radius, taken);
        spots.push_back(spot);
    }
    return spots;
}

std::vector<Vector3> SummonSpawnPositionGenerator::GenerateRandomPointPositions(SummonUnitType summonUnitType,
                                                                                float radius, int count,
                                                                                bool spawnOnUsedPositions) const {
    const GroundRect& area = _staticData.SummonSpawnPreset().SpawnData.at(summonUnitType).SpawnRect;
    std::vector<TakenPosition> taken =
        spawnOnUsedPositions ? std::vector<TakenPosition>() : _summons.GetAllPositionsAndRadius();

    std::vector<Vector3> spots;
    for (int tries = 0; tries < MaxRandomTries && std::ssize(spots) < count; ++tries) {
        // The rectangle is in world coordinates, not relative to the spawn area's object, and its
        // Y is the depth z.
        const float x = Random::Range(area.X, area.X + area.Width);
        const float z = Random::Range(area.Y, area.Y + area.Height);
        const Vector3 spot(x, 0, z);
        if (IsPositionTaken(spot, radius, taken))
            continue;
        spots.push_back(spot);
        // Remembering the new spot keeps the results apart from each other, even when used
        // positions are allowed and the list began empty.
        taken.push_back({spot, radius});
    }
    return spots;
}

} // namespace battle
