#pragma once

#include "meta/collection/city/BuildingsUnlockService.h"
#include "meta/collection/units/CharacteristicView.h"
#include "ui/buttons/ButtonPrice.h"
#include "ui/windows/BaseWindow.h"

namespace meta {

enum class InfoDataState { Buy = 0, Upgrade = 1 };

/// A building as its window shows it. The prices are those of its next level.
struct BuildingInfoWindowDTO {
    std::string HeaderText;
    std::string InfoText;
    std::string IconPath;
    std::string BackgroundPath;
    InfoDataState State = InfoDataState::Buy;
    int Level = 0;
    bool IsMaxLevel = false;
    int GoldPrice = 0;
    int RequiredScrolls = 0;
    int OwnedScrolls = 0;
    /// What opens the next level, while it is still locked.
    std::optional<std::string> Lock;
};

class IBaseBuildingInfoWindowEventReceiver {
public:
    virtual ~IBaseBuildingInfoWindowEventReceiver() = default;

    virtual void OnCloseClicked() = 0;
    virtual void TryUpgrade() = 0;
    virtual void TryBuy() = 0;
    virtual void OnWindowFocusing() = 0;
};

/// What the windows of all buildings have: a picture, a description and the price of the next level.
class BaseBuildingInfoWindow : public ui::BaseWindow {
public:
    /// Several presenters share one window, so each fill binds the buttons anew.
    void Setup(const BuildingInfoWindowDTO& building, IBaseBuildingInfoWindowEventReceiver& receiver);
    SceneObject& GetActionButtonTransform() const { return _actionButton->Object(); }

    virtual void VisualizeUpgrade();
    void VisualizeBuy();
    void OnFocusing() override;

    static std::string ToPriceString(int price);
    static std::string ScrollPriceText(int owned, int required);

private:
    void SetBuyButton(int price);
    void SetUpgradeButton(int price);
    void SetActionButtonLock(const std::optional<std::string>& lock);

    Ref<IBaseBuildingInfoWindowEventReceiver> _eventReceiver;
    std::vector<Ref<ui::ButtonDefault>> _closeButtons;
    Ref<ui::ButtonPrice> _actionButton;
    Ref<Label> _scrollText;
    Ref<SceneObject> _nextLevelPanel;
    Ref<SceneObject> _maxLevelNote;
    Ref<data::TextWrapper> _nameText;
    Ref<data::TextWrapper> _levelText;
    Ref<data::TextWrapper> _infoText;
    Ref<ui::ImageWrapper> _icon;
    Ref<ui::ImageWrapper> _backgroundImage;
    OptionalRef<ParticleSystem> _updateCardFX;

    FIELDS_WITH_BASE(BaseWindow, _closeButtons, _actionButton, _scrollText, _nextLevelPanel, _maxLevelNote, _nameText,
                     _levelText, _infoText, _icon, _backgroundImage, _updateCardFX)
};

/// The window of every building but the town hall.
class BuildingInfoWindow final : public BaseBuildingInfoWindow {
public:
    CharacteristicsContainer& Characteristics() const { return *_characteristicsContainer; }
    void VisualizeUpgrade() override;

private:
    Ref<CharacteristicsContainer> _characteristicsContainer;

    FIELDS_WITH_BASE(BaseBuildingInfoWindow, _characteristicsContainer)
};

/// One building that the town hall's next level lets grow.
class UnlockItem final : public Component {
public:
    static constexpr bool NeedsRect = true;

    void Setup(const UnlockItemData& item);

private:
    Ref<ui::ImageWrapper> _image;
    Ref<data::TextWrapper> _nameText;
    Ref<data::TextWrapper> _levelText;

    FIELDS(_image, _nameText, _levelText)
};

/// It lists what the next level unlocks, where other buildings list their characteristics.
class TownHallInfoWindow final : public BaseBuildingInfoWindow {
public:
    /// Items for which there is no view are left out.
    void SetUnlockItems(const std::vector<UnlockItemData>& items);

private:
    Ref<data::TextWrapper> _unlockItemsHeader;
    Ref<SceneObject> _unlockItemsPanel;
    std::vector<Ref<UnlockItem>> _unlockItems;

    FIELDS_WITH_BASE(BaseBuildingInfoWindow, _unlockItemsHeader, _unlockItemsPanel, _unlockItems)
};

} // namespace meta
