/*
 * Computes the castle's maximum health and mana as the base value of the saved level plus the
 * city's bonus, and hands the results to the top bars. Init connects the bars and subscribes to
 * the two bonuses, so a change in either recomputes only its own stat.
 */
#include "meta/collection/castle/CastleService.h"

#include "meta/collection/castle/CastleConfig.h"
#include "meta/collection/castle/CastleView.h"
#include "meta/collection/city/CityBusters.h"
#include "services/progress/PlayerProgress.h"
#include "ui/widgets/TopBarsWidget.h"

namespace meta {

void CastleService::Init(CastleView& castleView, ui::TopBarsWidget& topBarsWidget) {
    _topBars = topBarsWidget;
    castleView.GradeVisualizer->InitFor(_saves.Progress().Player.CastleLevel);
    RefreshStats();
    Listen(_city.CastleHpIncreaseValue.OnValueChanged, [this](int) { RefreshHp(); });
    Listen(_city.CastleManaIncreaseValue.OnValueChanged, [this](int) { RefreshMana(); });
}

void CastleService::RefreshStats() {
    RefreshHp();
    RefreshMana();
}

const CastleData& CastleService::CastleData() const {
    // The level is read from the save at each call. After a level-up the stored stats stay as they
    // were until RefreshStats runs.
    return _castles[_saves.Progress().Player.CastleLevel];
}

void CastleService::ShowCurrentHp(int health) {
    _currentHp = std::min(health, _maxHp);
    if (_topBars)
        _topBars->SetHp(health);
}

void CastleService::RefreshHp() {
    // A refresh also refills the current health: base 100 with bonus 20 sets both values to 120.
    _currentHp = _maxHp = CastleData().Health + _city.CastleHpIncreaseValue.Value();
    if (_topBars)
        _topBars->InitMaxHp(_maxHp);
}

void CastleService::RefreshMana() {
    _mana = CastleData().Mana + _city.CastleManaIncreaseValue.Value();
    if (_topBars)
        _topBars->InitMaxMana(_mana);
}

} // namespace meta
