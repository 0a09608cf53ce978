/*
 * Shows the bestiary as one tab for each monster type, with found monsters ahead of unknown ones.
 * The window hands its events to the presenter, which has the list rebuilt for the chosen tab and
 * then updates the count and scroll position. A click on a known monster opens its page and notes
 * the id. When the window gains focus again, that item and the tab badges are read anew from the
 * model, as a reward may have been claimed.
 */
#include "meta/collection/bestiary/EnemyLibraryWindow.h"

#include "battle/frame/tables/MonstersConfig.h"
#include "framework/di/DiWrapper.h"
#include "framework/time/DebugUtils.h"
#include "meta/collection/bestiary/EnemyInfoWindow.h"
#include "services/progress/PlayerProgress.h"
#include "ui/fly/FlyTextService.h"

namespace meta {

using battle::MonsterType;

REGISTER_COMPONENT(EnemyLibraryItem)
REGISTER_COMPONENT(EnemyLibraryTabGroup)
REGISTER_COMPONENT(EnemyLibraryWindow)

void EnemyLibraryItem::Init(int enemyId, std::function<void(EnemyLibraryItem&)> onClicked) {
    _enemyId = enemyId;
    _button->SetClickAction([this, onClicked = std::move(onClicked)] { onClicked(*this); });
}

void EnemyLibraryItem::SetState(EnemyLibraryItemState state) {
    _state = state;
    _name->SetActive(state != EnemyLibraryItemState::Unknown);
    _unknownName->SetActive(state == EnemyLibraryItemState::Unknown);
    _pimp->SetActive(state == EnemyLibraryItemState::HasReward);
}

void EnemyLibraryCollectionPresenter::ShowEnemies(MonsterType type) {
    Dispose();
    std::vector<int> ids = _model.GetFoundEnemiesIds();
    // Puts the latest found monster first; those not found follow in the order of the table. With
    // 3 and then 7 defeated, and a table of 1, 3, 7, the order is 7, 3, 1. The type is filtered
    // only afterwards.
    std::ranges::reverse(ids);
    for (const auto& [id, monster] : _monsters.Data()) {
        if (std::ranges::find(ids, id) == ids.end())
            ids.push_back(id);
    }
    for (const int id : ids) {
        // A progress may remember a monster that the game no longer has.
        if (const battle::MonsterData* monster = _monsters.Find(id); monster && monster->MonsterType == type)
            AddItem(*monster);
    }
}

void EnemyLibraryCollectionPresenter::UpdateOpenedItem() {
    // Taken and cleared in one step, so that gaining focus without a new click changes nothing. An
    // empty id equals no item's id. An id, unlike a pointer to the item, also stays valid when the
    // list is rebuilt.
    const std::optional<int> id = std::exchange(_openedEnemyId, {});
    for (const Ref<EnemyLibraryItem>& item : _items) {
        if (item->EnemyId() == id)
            item->SetState(_model.GetItemState(item->EnemyId()));
    }
}

// Counts only the items listed now, so the text is for the open tab: 3 known of 10 gives "3/10".
std::string EnemyLibraryCollectionPresenter::FoundCountsText() const {
    const auto found =
        std::ranges::count_if(_items, [](const auto& item) { return item->State() != EnemyLibraryItemState::Unknown; });
    return fmt::format("{0}/{1}", found, _items.size());
}

void EnemyLibraryCollectionPresenter::AddItem(const battle::MonsterData& monster) {
    EnemyLibraryItem& item = CreateItem();
    item.Init(monster.Id, [this](EnemyLibraryItem& clicked) { OnItemClicked(clicked); });
    item.SetState(_model.GetItemState(monster.Id));
    // The name is left unset here, as `SetState` has hidden it and shows the unknown name instead.
    if (item.State() == EnemyLibraryItemState::Unknown) {
        item.SetSprite("Enemies/Enemy_Unknown");
    } else {
        item.SetName(fmt::format("#enemy_name_{0}", monster.Id));
        item.SetSprite("Enemies/" + monster.SpriteName);
    }
}

void EnemyLibraryCollectionPresenter::OnItemClicked(EnemyLibraryItem& item) {
    if (item.State() == EnemyLibraryItemState::Unknown) {
        ui::FlyTextService::Create(item.Object(), "#unknown_enemy_fly_text");
        return;
    }
    _enemyInfo.Show(item.EnemyId());
    // Kept for `UpdateOpenedItem`, as the item's reward mark may be out of date once the page has
    // been used.
    _openedEnemyId = item.EnemyId();
}

void EnemyLibraryWindow::Init(IEnemyLibraryEventReceiver& receiver) {
    _receiver = &receiver;
    _closeButton->SetClickAction([&receiver] { receiver.OnCloseClicked(); });
    // The action is set in any case, but the button is active only in debug.
    _addAllButton->SetClickAction([&receiver] { receiver.AddAllEnemies_Editor(); }).SetActive(DebugUtils::IsDebug());
}

void EnemyLibraryWindow::ScrollToTop() {
    _scrollView->StopMovement();
    _scrollView->SetOffset(0);
}

void EnemyLibraryWindow::OnFocusing() {
    if (_receiver)
        _receiver->OnWindowFocusing();
}

void EnemyLibraryPresenter::Show() {
    Launch(Window().Show());
    // Opens on the common monsters, whichever tab was shown last. The list is filled directly
    // here, not just through the tab's callback.
    ShowEnemies(MonsterType::Common);
    Launch(Window().TabGroup->SetSelectedTab(MonsterType::Common));
    UpdateTabBadges();
}

// The count needs no refresh: a claim moves an item from HasReward to Discovered, and both count
// as found.
void EnemyLibraryPresenter::OnWindowFocusing() {
    _list->UpdateOpenedItem();
    UpdateTabBadges();
}

void EnemyLibraryPresenter::AddAllEnemies_Editor() {
    for (const auto& [id, monster] : _monsters.Data())
        _saves.Progress().Battles.AddDefeatedEnemy(id, 1);
    // Saved once after the loop rather than for each monster; `Show` then rebuilds the list and
    // badges from the new progress.
    _saves.SaveProgress(services::SaveReason::Util_Cheated, "Add all enemies to bestiary");
    Show();
}

void EnemyLibraryPresenter::OnWindowLoaded(EnemyLibraryWindow& window) {
    window.Init(*this);
    // The callback uses `_list`, which is created just below, so no tab may be selected before
    // this method is done.
    window.TabGroup->Init([this](MonsterType type, ui::TabItem::State) { ShowEnemies(type); });
    _list = DiWrapper::Create<EnemyLibraryCollectionPresenter>(*window.Container);
}

void EnemyLibraryPresenter::ShowEnemies(MonsterType type) {
    _list->ShowEnemies(type);
    // Must follow the rebuilding of the list, as the text is counted from its items.
    Window().FoundCounts->SetText(_list->FoundCountsText());
    Window().ScrollToTop();
}

void EnemyLibraryPresenter::UpdateTabBadges() {
    for (const MonsterType type : Window().TabGroup->TabKeys()) {
        // Looks through the whole monster table, as the list holds just the open tab. A reward
        // saved for a monster that has left the table therefore lights no badge.
        const bool hasReward = std::ranges::any_of(_monsters.Data(), [&](const auto& row) {
            return row.second.MonsterType == type && _model.GetItemState(row.first) == EnemyLibraryItemState::HasReward;
        });
        Window().TabGroup->SetPimpActive(type, hasReward);
    }
}

} // namespace meta
