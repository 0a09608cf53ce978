/*
 * Declares the bestiary screen: a window with tabs by monster type, a presenter that fills the
 * list with the cells of one type, and an outer presenter that drives the window. The outer
 * presenter is both the service through which the bestiary is opened and the receiver of the
 * window's events. It and the list each hold a reference to an EnemyLibraryModel, and the question
 * of a claimable reward is passed on to that model instead of being answered from a copy here.
 */
#pragma once

#include "battle/frame/tables/MonsterTypes.h"
#include "data/prefabs/DefaultPrefabAttribute.h"
#include "engine/canvas/ScrollView.h"
#include "meta/collection/bestiary/EnemyLibraryModel.h"
#include "meta/collection/bestiary/IEnemyLibraryService.h"
#include "ui/buttons/TabGroup.h"
#include "ui/widgets/ImageWrapper.h"
#include "ui/windows/BaseCollectionPresenter.h"
#include "ui/windows/BasePresenter.h"

namespace battle {
class MonstersConfig;
struct MonsterData;
} // namespace battle

namespace meta {

class IEnemyInfoService;

/// One monster in the bestiary's list.
class EnemyLibraryItem final : public Component {
public:
    static constexpr bool NeedsRect = true;
    static constexpr data::DefaultPrefabAttribute DefaultPrefab{"Prefabs/EnemyLibraryItem"};

    // The callback receives the cell itself, so one handler can serve many cells and read EnemyId
    // and State from its argument.
    void Init(int enemyId, std::function<void(EnemyLibraryItem&)> onClicked);
    void SetState(EnemyLibraryItemState state);
    void SetSprite(const std::string& name) { _portrait->Load(name); }
    // Takes a localization key, not the text to display.
    void SetName(std::string key) { _name->Localize(std::move(key)); }

    int EnemyId() const { return _enemyId; }
    EnemyLibraryItemState State() const { return _state; }

private:
    Ref<ui::ButtonDefault> _button;
    Ref<ui::ImageWrapper> _portrait;
    Ref<data::TextWrapper> _name;
    /// In the name's place until the monster is found.
    Ref<SceneObject> _unknownName;
    Ref<SceneObject> _pimp;
    int _enemyId = 0;
    // A new cell counts as not found until SetState says otherwise.
    EnemyLibraryItemState _state = EnemyLibraryItemState::Unknown;

    FIELDS(_button, _portrait, _name, _unknownName, _pimp)
};

/// Lists the monsters of one type: those found, the latest first, and then the others.
class EnemyLibraryCollectionPresenter final : public ui::BaseCollectionPresenter<EnemyLibraryItem> {
public:
    INJECT(EnemyLibraryCollectionPresenter(SceneObject& container, data::IPrefabFactory& prefabs,
                                           battle::MonstersConfig& monsters, IEnemyInfoService& enemyInfo,
                                           EnemyLibraryModel& model))
        : BaseCollectionPresenter(container, prefabs), _monsters(monsters), _enemyInfo(enemyInfo), _model(model) {}

    void ShowEnemies(battle::MonsterType type);
    /// Refreshes the cell whose page was opened last.
    void UpdateOpenedItem();
    /// Such as "3/12".
    std::string FoundCountsText() const;

private:
    void AddItem(const battle::MonsterData& monster);
    void OnItemClicked(EnemyLibraryItem& item);

    battle::MonstersConfig& _monsters;
    IEnemyInfoService& _enemyInfo;
    EnemyLibraryModel& _model;
    // Empty until a page has been opened, so a refresh before then has no cell to look for. It
    // holds an id and not a pointer to the cell, so it cannot dangle when the cells are replaced.
    std::optional<int> _openedEnemyId;
};

class EnemyLibraryTabGroup final : public ui::TabGroup<battle::MonsterType> {};

// What the window reports to its presenter. The window knows only this interface, not the
// presenter's class.
class IEnemyLibraryEventReceiver {
public:
    virtual ~IEnemyLibraryEventReceiver() = default;

    virtual void OnCloseClicked() = 0;
    virtual void OnWindowFocusing() = 0;
    // No preprocessor condition surrounds it, so an implementer has to define it in every build,
    // including those that hide the button.
    virtual void AddAllEnemies_Editor() = 0;
};

/// The bestiary.
class EnemyLibraryWindow final : public ui::BaseWindow {
public:
    void Init(IEnemyLibraryEventReceiver& receiver);
    void ScrollToTop();
    void OnFocusing() override;

    Ref<EnemyLibraryTabGroup> TabGroup;
    Ref<SceneObject> Container;
    Ref<Label> FoundCounts;

private:
    Ref<ScrollView> _scrollView;
    Ref<ui::ButtonDefault> _closeButton;
    /// Shown in debug runs only.
    Ref<ui::ButtonDefault> _addAllButton;
    // Not owned, and null until Init supplies it. It must outlive the window's use of it.
    IEnemyLibraryEventReceiver* _receiver = nullptr;

    FIELDS_WITH_BASE(BaseWindow, TabGroup, Container, FoundCounts, _scrollView, _closeButton, _addAllButton)
};

/// Fills the bestiary and keeps the badges of its tabs.
class EnemyLibraryPresenter final : public ui::BasePresenter<EnemyLibraryWindow>,
                                    public IEnemyLibraryService,
                                    public IEnemyLibraryEventReceiver {
public:
    INJECT(EnemyLibraryPresenter(battle::MonstersConfig& monsters, EnemyLibraryModel& model,
                                 services::ISaveLoadService& saves))
        : _monsters(monsters), _model(model), _saves(saves) {}

    // Does not touch the window, so a badge elsewhere can ask before the bestiary has ever been
    // opened.
    bool HasRewardToClaim() const override { return _model.HasRewardToClaim(); }
    void Show() override;

    // Launch starts the hide animation's task, and the click handler returns without awaiting it.
    void OnCloseClicked() override { Launch(Window().Hide()); }
    void OnWindowFocusing() override;
    void AddAllEnemies_Editor() override;

private:
    void OnWindowLoaded(EnemyLibraryWindow& window) override;
    void ShowEnemies(battle::MonsterType type);
    void UpdateTabBadges();

    battle::MonstersConfig& _monsters;
    EnemyLibraryModel& _model;
    services::ISaveLoadService& _saves;
    // Null after construction, because the list needs a container for its cells and the
    // constructor is given none.
    std::shared_ptr<EnemyLibraryCollectionPresenter> _list;
};

} // namespace meta
