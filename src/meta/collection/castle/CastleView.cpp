/*
 * Shows or hides parts of the castle according to its level. InitFor indexes the numbered children
 * and then sets them all for the current level, after which UpdateGrade can apply a single
 * level-up.
 */
#include "meta/collection/castle/CastleView.h"

#include "battle/frame/views/EntityBehaviour.h"
#include "engine/render/ParticleSystem.h"

#include <charconv>

namespace meta {

REGISTER_COMPONENT(CastleGradeVisualizer)
REGISTER_COMPONENT(CastleView)
REGISTER_COMPONENT(ChampionArcherSkillView)

void CastleGradeVisualizer::InitFor(int castleLevel) {
    CollectUpgradeObjects();
    ShowAllGrades(castleLevel);
}

void CastleGradeVisualizer::CollectUpgradeObjects() {
    for (SceneObject* child : Object().Children()) {
        const std::string& name = child->Name();
        const char* nameEnd = name.data() + name.size();
        int level = 0;
        // The whole name must be a number: "12" gives level 12, but "12b" stops early and "Tower"
        // fails, so both are skipped.
        const auto [parsedEnd, error] = std::from_chars(name.data(), nameEnd, level);
        if (error == std::errc() && parsedEnd == nameEnd)
            _gradeObjects[level] = child;
    }
}

void CastleGradeVisualizer::ShowAllGrades(int castleLevel) {
    for (const auto& [level, object] : _gradeObjects)
        object->SetActive(castleLevel >= level);
    // This loop only hides. An object once outgrown is not shown again if a lower level is passed
    // later.
    for (const auto& [level, object] : _objectsToDisable) {
        if (level <= castleLevel)
            object->SetActive(false);
    }
}

// Looks up this exact level, so a jump from 2 to 5 would leave out what changes at 3 and 4. Use
// ShowAllGrades for that.
void CastleGradeVisualizer::UpdateGrade(int castleLevel) {
    if (const auto grade = _gradeObjects.find(castleLevel); grade != _gradeObjects.end())
        grade->second->SetActive(true);
    if (const auto outgrown = _objectsToDisable.find(castleLevel); outgrown != _objectsToDisable.end())
        outgrown->second->SetActive(false);
}

} // namespace meta
