/*
 * Registers the battlefield's components and swaps its background, hiding the old one and reusing
 * copies pooled by name.
 */
#include "battle/session/battlefield/Battlefield.h"

#include "battle/frame/views/EntityBehaviour.h"
#include "meta/collection/castle/CastleView.h"

namespace battle {

REGISTER_COMPONENT(EnemySpawnArea)
REGISTER_COMPONENT(SummonSpawnArea)
REGISTER_COMPONENT(AllyAttackArea)
REGISTER_COMPONENT(VisibleArea)
REGISTER_COMPONENT(NearCastleArea)
REGISTER_COMPONENT(Battlefield)

void Battlefield::ChangeBg(const SceneObject& bgPrefab) {
    if (_currentBg->Name() == bgPrefab.Name())
        return;

    // The background that the scene starts with enters the pool here too, when it is first
    // replaced.
    _bgPool[_currentBg->Name()] = _currentBg;
    _currentBg->SetActive(false);

    // A reference into the map, so the clone assigned below is pooled at once.
    Ref<SceneObject>& next = _bgPool[bgPrefab.Name()];
    if (!next) {
        next = bgPrefab.Clone(_bgContainer.Get());
        // The early return and the pool key both rely on a copy bearing its template's name.
        next->SetName(bgPrefab.Name());
    }
    next->SetActive(true);
    _currentBg = next;
}

} // namespace battle
