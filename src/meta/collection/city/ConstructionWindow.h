#pragma once

#include "meta/collection/city/IBuildingInfoWindowService.h"
#include "meta/collection/city/IConstructionWindowService.h"
#include "meta/collection/units/CharacteristicView.h"
#include "ui/buttons/ButtonDefault.h"
#include "ui/windows/BasePresenter.h"

namespace meta {

class BuildingInfoModel;
class BuildingsConfig;
class CharacteristicsService;

struct ConstructionItemData {
    std::string IconPath;
    std::string BackgroundPath;
    std::string Name;
    Action ButtonAction;
    /// 0 until it is built.
    int Level = 0;
    std::vector<CharacteristicData> CurrentCharacteristic;
    std::vector<CharacteristicData> NextCharacteristic;
    /// The gold for the next level, if there is one.
    std::optional<int> Price;
    /// What opens the next level, while it is still locked.
    std::optional<std::string> Lock;
};

/// One building of the construction window.
class ConstructionItemView final : public Component {
public:
    static constexpr bool NeedsRect = true;

    void Setup(const ConstructionItemData& item);

private:
    Ref<data::TextWrapper> _headerText;
    Ref<data::TextWrapper> _levelText;
    Ref<data::TextWrapper> _priceText;
    Ref<ui::ImageWrapper> _iconImage;
    Ref<ui::ImageWrapper> _backgroundImage;
    Ref<ui::ButtonDefault> _button;
    Ref<CharacteristicsContainer> _characteristicsContainer;
    /// In place of characteristics, for the building that has none.
    Ref<SceneObject> _townHallNote;

    FIELDS(_headerText, _levelText, _priceText, _iconImage, _backgroundImage, _button, _characteristicsContainer,
           _townHallNote)
};

class IBuildWIndowEventReceiver {
public:
    virtual ~IBuildWIndowEventReceiver() = default;

    virtual void OnCloseClicked() = 0;
    virtual void OnWindowFocusing() = 0;
};

/// Lists the buildings with what their next levels cost and bring.
class ConstructionWindow final : public ui::BaseWindow {
public:
    void Init(IBuildWIndowEventReceiver& receiver);
    void SetItems(const std::vector<ConstructionItemData>& items);
    void OnFocusing() override;

private:
    std::vector<Ref<ConstructionItemView>> _buildItems;
    std::vector<Ref<ui::ButtonDefault>> _closeButtons;
    IBuildWIndowEventReceiver* _eventReceiver = nullptr;

    FIELDS_WITH_BASE(BaseWindow, _buildItems, _closeButtons)
};

/// Fills the construction window, and opens the window of the building that is tapped over it.
class ConstructionWindowPresenter final : public ui::BasePresenter<ConstructionWindow>,
                                          public IConstructionWindowService,
                                          public IBuildWIndowEventReceiver {
public:
    INJECT(ConstructionWindowPresenter(BuildingsConfig& buildings, BuildingInfoModel& model,
                                       CharacteristicsService& characteristics, ITownHallInfoWindowService& townHall,
                                       IGoldMineInfoWindowService& goldMine, IWorkshopInfoWindowService& workshop,
                                       IArchersTowerInfoWindowService& archersTower,
                                       IMysteriousSourceInfoWindowService& source, IForgeInfoWindowService& forge));

    void Show() override;
    void Hide() override;
    void OnCloseClicked() override { Hide(); }
    /// An upgrade in the window above changes the list.
    void OnWindowFocusing() override { UpdateItems(); }

private:
    void OnWindowLoaded(ConstructionWindow& window) override { window.Init(*this); }
    void UpdateItems();
    void OnBuildingClicked(BuildingType type);

    BuildingsConfig& _buildings;
    BuildingInfoModel& _model;
    CharacteristicsService& _characteristics;
    OrderedMap<BuildingType, IBaseBuildingInfoWindowService*> _infoWindows;
};

} // namespace meta
