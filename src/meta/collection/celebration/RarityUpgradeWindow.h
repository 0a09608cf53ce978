/*
 * Declares the promotion window, its service and its presenter. The window holds the two cards and
 * the list of characteristics, and reports close clicks and animation events to
 * IRarityUpgradeWindowEventReceiver. The presenter answers them, keeping the new values until the
 * animation calls for each.
 */
#pragma once

#include "meta/collection/units/CharacteristicView.h"
#include "meta/collection/units/UnitInfoCard.h"
#include "ui/windows/BasePresenter.h"

namespace battle {
class IStaticDataService;
}

namespace meta {

class CharacteristicsService;

/// Celebrates a promotion.
class IRarityUpgradeWindowService {
public:
    virtual ~IRarityUpgradeWindowService() = default;

    virtual void Show(const UnitInfoData& oldInfoData, const UnitInfoData& newInfoData) = 0;
};

// Init captures the receiver by reference in its handlers, so the receiver must outlive them.
class IRarityUpgradeWindowEventReceiver {
public:
    virtual ~IRarityUpgradeWindowEventReceiver() = default;

    virtual void OnCloseClicked() = 0;
    // Counts lines from zero, in the order of the characteristics list.
    virtual void OnUpdateCharacteristic(size_t index) = 0;
};

/// A unit's card before and after its promotion. Its show animation turns the characteristics to their new values,
/// one at each event "UpdateCharacteristic<index>".
class RarityUpgradeWindow final : public ui::BaseWindow {
public:
    void Init(IRarityUpgradeWindowEventReceiver& receiver);
    void SetUnit(const UnitInfoData& oldInfoData, const UnitInfoData& newInfoData, Color rarityColor);
    // Lets the presenter fill the list and reach single lines, as SetUnit covers only the cards
    // and texts.
    CharacteristicsContainer& Characteristics() const { return *_characteristics; }

private:
    Ref<UnitInfoCard> _oldCard;
    Ref<UnitInfoCard> _newCard;
    Ref<data::TextWrapper> _nameText;
    Ref<Label> _rarityText;
    // Several buttons can close the window, and all of them lead to the same OnCloseClicked.
    std::vector<Ref<ui::ButtonDefault>> _closeButtons;
    Ref<CharacteristicsContainer> _characteristics;

    FIELDS_WITH_BASE(BaseWindow, _oldCard, _newCard, _nameText, _rarityText, _closeButtons, _characteristics)
};

class RarityUpgradeWindowPresenter final : public ui::BasePresenter<RarityUpgradeWindow>,
                                           public IRarityUpgradeWindowService,
                                           public IRarityUpgradeWindowEventReceiver {
public:
    INJECT(
        RarityUpgradeWindowPresenter(CharacteristicsService& characteristics, battle::IStaticDataService& staticData))
        : _characteristics(characteristics), _staticData(staticData) {}

    void Show(const UnitInfoData& oldInfoData, const UnitInfoData& newInfoData) override;
    /// During the show animation it only skips to the end.
    void OnCloseClicked() override;
    // Called by the animation's events and also directly by OnCloseClicked when the animation is
    // skipped. An index out of range is ignored.
    void OnUpdateCharacteristic(size_t index) override;

private:
    void OnWindowLoaded(RarityUpgradeWindow& window) override { window.Init(*this); }

    CharacteristicsService& _characteristics;
    battle::IStaticDataService& _staticData;
    // The characteristics after the promotion, replaced at each Show. Position i belongs to view i
    // in the window's list.
    std::vector<CharacteristicData> _newLines;
};

} // namespace meta
