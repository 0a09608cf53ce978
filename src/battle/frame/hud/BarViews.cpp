/*
 * Fills in the texts of the battle display and registers its components and the registrars that
 * the bar and card counter views use. SetupData writes the stage and wave captions once, while the
 * wave count can be rewritten alone through UpdateCurrentWave.
 */
#include "battle/frame/hud/BarViews.h"

#include "battle/frame/views/Registrars.h"
#include "data/localization/LocalizationService.h"
#include "engine/canvas/Label.h"
#include "ui/bars/ProgressBar.h"

namespace battle {

REGISTER_COMPONENT(WaveBarView)
REGISTER_COMPONENT(BattlePointsBarView)
REGISTER_COMPONENT(BattleInfo)
REGISTER_COMPONENT(CardsAppliedView)
DEFINE_REGISTRAR(WaveProgressViewRegistrar, WaveBarView, WaveBarView, Bar)
DEFINE_REGISTRAR(BossHpViewRegistrar, BossHpBarView, ui::UiProgressBar, BossHpBar)
DEFINE_REGISTRAR(BattlePointsBarRegistrar, BattlePointsBarView, BattlePointsBarView, Bar)
DEFINE_REGISTRAR(CardsAppliedViewRegistrar, CardsAppliedView, CardsAppliedView, View)

void BattleInfo::SetupData(int currentWave, int maxWave, int stage) {
    _stageText->SetText(data::LocalizationService::Localize("#stage_text", stage));
    _waveNameText->SetText(data::LocalizationService::Localize("#wave_text"));
    UpdateCurrentWave(currentWave, maxWave);
}

void BattleInfo::UpdateCurrentWave(int currentWave, int maxWave) {
    _waveValueText->SetText(fmt::format("{0}/{1}", currentWave, maxWave));
}

void CardsAppliedView::SetupCardsAmount(int amount) {
    // The exchange stores the new amount and compares the old one, so the text is rebuilt just on
    // a change. The stored amount starts at 0, so a first call with 0 leaves the text as it was.
    if (std::exchange(_lastAmount, amount) != amount)
        Text->SetText(std::to_string(amount));
}

} // namespace battle
