#pragma once

#include "engine/canvas/Label.h"
#include "engine/render/ParticleSystem.h"
#include "meta/collection/units/CharacteristicData.h"
#include "ui/widgets/ImageWrapper.h"

namespace meta {

/// One characteristic on screen.
class CharacteristicView final : public Component {
public:
    static constexpr bool NeedsRect = true;

    void Setup(const CharacteristicData& current);
    /// Also shows what the upgrade to `next` gains, if anything.
    void Setup(const CharacteristicData& current, const CharacteristicData& next);
    void PlayUpgrade();

private:
    Ref<Label> _nameText;
    OptionalRef<Label> _valueText;
    OptionalRef<Label> _upgradeValueText;
    OptionalRef<Label> _extraInfoText;
    OptionalRef<ui::ImageWrapper> _icon;
    OptionalRef<ParticleSystem> _upgradeVfx;

    FIELDS(_nameText, _valueText, _upgradeValueText, _extraInfoText, _icon, _upgradeVfx)
};

/// The characteristics of a window, one in each view. Spare views are hidden.
class CharacteristicsContainer final : public Component {
public:
    static constexpr bool NeedsRect = true;

    /// Lines whose value is 0 are hidden too.
    void Setup(const std::vector<CharacteristicData>& current);
    void Setup(const std::vector<CharacteristicData>& current, const std::vector<CharacteristicData>& next);
    void PlayUpgrade();

    const std::vector<Ref<CharacteristicView>>& Views() const { return _views; }

private:
    std::vector<Ref<CharacteristicView>> _views;

    FIELDS(_views)
};

} // namespace meta
