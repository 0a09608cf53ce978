/*
 * Shows one counter per element with its progress, tooltip and cooldown. ElementView hands entry i
 * to counter i, and that counter keeps the element it was given. A later cooldown call finds its
 * counter by that element, so the data has to be set before cooldowns arrive.
 */
#include "battle/units/elements/ElementView.h"

#include "battle/frame/damagetypes/DamageTypesWidget.h"
#include "data/localization/LocalizationService.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "ui/buttons/ButtonDefault.h"

namespace battle {

REGISTER_COMPONENT(SynergyCounter)
REGISTER_COMPONENT(ElementView)

void SynergyCounter::OnAwake() {
    // The tooltip's own active state serves as the toggle. While tooltips are disabled the
    // condition is false, so a tap can only hide it.
    _button->SetClickAction([this] { _tooltip->SetActive(_isTooltipEnabled && !_tooltip->IsActiveSelf()); });
}

void SynergyCounter::SetData(const SynergyCounterData& data) {
    _effectGroup = data.EffectGroup;
    SynergyCounterText->SetText(fmt::format("{0}/{1}", data.CurrentCount, data.MaxCount));
    SynergyIcon->SetDamageType(data.EffectGroup);
    FullSynergyFx->SetActive(data.FullSynergyFxEnabled);
    _tooltip->SetActive(false);
    _tooltipText->SetText(data::LocalizationService::Localize("#synergy_tooltip", data.ToolTipValue));
    SetToolTipEnabled(data.ToolTipEnabled);
    SetCoolDown(0);
}

void SynergyCounter::SetCoolDown(float fraction) {
    SynergyCooldownImage->SetFillAmount(fraction);
}

void ElementView::SetupSynergyData(const std::vector<SynergyCounterData>& counters) {
    for (size_t i = 0; i < _synergyCounters.size(); ++i) {
        // With three entries and five counters, counters 0 to 2 are shown and filled, while 3 and
        // 4 are hidden.
        _synergyCounters[i]->Object().SetActive(i < counters.size());
        if (i < counters.size())
            _synergyCounters[i]->SetData(counters[i]);
    }
}

void ElementView::SetupSynergyCooldown(EffectGroup element, float fraction) {
    for (const Ref<SynergyCounter>& counter : _synergyCounters) {
        if (counter->EffectGroup() == element) {
            counter->SetCoolDown(fraction);
            return;
        }
    }
    Log::Error("SynergyCounter not found for {0}", element);
}

} // namespace battle
