#pragma once

#include "battle/effects/EffectTypes.h"
#include "framework/Prelude.h"

namespace engine {
class Image;
class Label;
} // namespace engine

namespace ui {
class ButtonDefault;
}

namespace battle {

class DamageTypesWidget;

/// How far the hired champions of one element are toward its synergy.
struct SynergyCounterData {
    int CurrentCount = 0;
    int MaxCount = 0;
    battle::EffectGroup EffectGroup = battle::EffectGroup::Unknown;
    /// The synergy's bonus, in percent.
    int ToolTipValue = 0;
    bool ToolTipEnabled = false;
    bool FullSynergyFxEnabled = false;
};

/// The counter of one element. A tap shows or hides what its synergy gives.
class SynergyCounter final : public Component {
public:
    static constexpr bool NeedsRect = true;

    battle::EffectGroup EffectGroup() const { return _effectGroup; }

    void SetData(const SynergyCounterData& data);
    void SetCoolDown(float fraction);
    void SetToolTipEnabled(bool isEnabled) { _isTooltipEnabled = isEnabled; }

    Ref<Image> SynergyCooldownImage;
    Ref<Label> SynergyCounterText;
    Ref<DamageTypesWidget> SynergyIcon;
    Ref<SceneObject> FullSynergyFx;

private:
    void OnAwake() override;

    Ref<ui::ButtonDefault> _button;
    Ref<SceneObject> _tooltip;
    Ref<Label> _tooltipText;
    bool _isTooltipEnabled = false;
    battle::EffectGroup _effectGroup = battle::EffectGroup::Unknown;

    FIELDS(SynergyCooldownImage, SynergyCounterText, SynergyIcon, FullSynergyFx, _button, _tooltip, _tooltipText)
};

/// The synergy counters of the battle.
class ElementView final : public Component {
public:
    static constexpr bool NeedsRect = true;

    /// Entries beyond the number of counters are not shown.
    void SetupSynergyData(const std::vector<SynergyCounterData>& counters);
    void SetupSynergyCooldown(EffectGroup element, float fraction);

private:
    std::vector<Ref<SynergyCounter>> _synergyCounters;

    FIELDS(_synergyCounters)
};

} // namespace battle
