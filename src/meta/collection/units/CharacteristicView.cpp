/*
 * Puts characteristic lines on screen. The container matches its views to lines by index and
 * switches off views that have no line, while a view localizes the keys of its record and fills in
 * whichever optional widgets it has. The setup from one record hides the upgrade gain; the setup
 * from two records runs that one first and then shows the gain again if there is one.
 */
#include "meta/collection/units/CharacteristicView.h"

namespace meta {

using data::LocalizationService;

REGISTER_COMPONENT(CharacteristicView)
REGISTER_COMPONENT(CharacteristicsContainer)

namespace {

std::string ValueText(const std::string& key, data::Replacers replacers, float value) {
    // `replacers` is a by-value parameter, so adding the marker leaves the caller's record as it
    // was. A value of 12.6 is shown as 13.
    replacers.emplace_back(LocalizationService::ValueMarker, std::to_string(math::RoundToInt(value)));
    return LocalizationService::Localize(key, replacers);
}

} // namespace

void CharacteristicView::Setup(const CharacteristicData& current) {
    _nameText->SetText(LocalizationService::Localize(current.NameKey, current.NameReplacers));
    if (_valueText)
        _valueText->SetText(ValueText(current.ValueKey, current.ValueReplacers, current.MainValue));
    if (_extraInfoText) {
        _extraInfoText->SetText(LocalizationService::Localize(current.ExtraTextKey, current.ExtraTextReplacers));
        _extraInfoText->Object().SetActive(!current.ExtraTextKey.empty());
    }
    if (_icon && !current.IconPath.empty())
        _icon->Load(current.IconPath);
    // A view can be set up again for another line, so a gain shown earlier has to be hidden here.
    if (_upgradeValueText)
        _upgradeValueText->Object().SetActive(false);
}

void CharacteristicView::Setup(const CharacteristicData& current, const CharacteristicData& next) {
    Setup(current);
    // From 120 to 135 the text is "+" and the value text for 15. An equal or lower next value
    // leaves the gain hidden.
    const float gain = next.MainValue - current.MainValue;
    if (gain > 0 && _upgradeValueText) {
        _upgradeValueText->SetText("+" + ValueText(next.UpgradeValueKey, next.UpgradeValueReplacers, gain));
        _upgradeValueText->Object().SetActive(true);
    }
}

void CharacteristicView::PlayUpgrade() {
    if (_upgradeVfx)
        _upgradeVfx->Restart();
}

void CharacteristicsContainer::Setup(const std::vector<CharacteristicData>& current) {
    for (size_t i = 0; i < _views.size(); ++i) {
        // The index is tested first, so `current[i]` is not read past the end when there are more
        // views than lines.
        const bool isShown = i < current.size() && current[i].MainValue != 0;
        _views[i]->Object().SetActive(isShown);
        if (isShown)
            _views[i]->Setup(current[i]);
    }
}

void CharacteristicsContainer::Setup(const std::vector<CharacteristicData>& current,
                                     const std::vector<CharacteristicData>& next) {
    for (size_t i = 0; i < _views.size(); ++i) {
        _views[i]->Object().SetActive(i < current.size());
        // A line without a counterpart in `next` is compared with itself, which makes the gain 0
        // and keeps the upgrade text hidden.
        if (i < current.size())
            _views[i]->Setup(current[i], i < next.size() ? next[i] : current[i]);
    }
}

void CharacteristicsContainer::PlayUpgrade() {
    for (const auto& view : _views)
        view->PlayUpgrade();
}

} // namespace meta
