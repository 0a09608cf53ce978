/*
 * Shows rune stones in two ways, as a fixed row of slots and as a recycling grid. Both presenters
 * read the player's progress, turn each stone into a RuneItemModel and pass the clicked stone to
 * the callback they were built with. The slots need InitSlots before UpdateSlots, which looks
 * stones up by the form ids handed out there. The grid makes its models on demand and keeps them
 * until the next Init.
 */
#include "meta/collection/runes/RuneLists.h"

#include "engine/canvas/RecyclingList.h"
#include "services/progress/PlayerProgress.h"
#include "ui/buttons/ButtonListener.h"

namespace meta {

REGISTER_COMPONENT(RuneSlot)
REGISTER_COMPONENT(RuneItemGridAdapter)

void RuneSlot::Init(int formId, std::function<void(RuneSlot&)> onClick) {
    _formId = formId;
    _button->SetClickAction([this, onClick = std::move(onClick)] { onClick(*this); });
}

void RuneSlot::SetButtonLocked(bool isLocked) {
    _button->SetLocked(isLocked);
}

void RuneSlot::SetupEmptySlot() {
    SetRuneItemActive(false);
    // Hiding the tile is not enough: ShownRune reads the tile's model and would still report the
    // stone that has left.
    _item->Clear();
}

void RuneSlot::SetupRuneItem(const RuneSave& runeSave, Action onClicked) {
    SetRuneItemActive(true);
    // The tile keeps the default ViewIndex of -1, and the wrapper drops that argument because a
    // slot's action needs no index.
    _item->Setup({.RuneSave = runeSave,
                  .OnItemClicked = [onClicked = std::move(onClicked)](int) { onClicked(); },
                  .CanClick = true});
}

std::optional<RuneSave> RuneSlot::ShownRune() const {
    const std::optional<RuneItemModel>& model = _item->Model();
    return model ? std::optional(model->RuneSave) : std::nullopt;
}

void RuneSlot::SetRuneItemActive(bool isActive) {
    _item->Object().SetActive(isActive);
    _emptySlot->SetActive(!isActive);
}

void RuneSlotsCollectionPresenter::InitSlots() {
    // Form ids start at 1 and follow the order of _slots, so the first slot takes form 1 and the
    // third takes form 3.
    int formId = 0;
    for (const Ref<RuneSlot>& slot : _slots)
        slot->Init(++formId, [this](RuneSlot& clicked) { OnSlotClicked(clicked); });
}

void RuneSlotsCollectionPresenter::UpdateSlots() {
    for (const Ref<RuneSlot>& slot : _slots) {
        const RuneSave* rune = _saves.Progress().RuneStones.TryGetRuneInSlot(slot->FormId());
        // An empty slot ignores clicks on its own button. In a filled one, that button and the
        // tile both lead to OnSlotClicked.
        slot->SetButtonLocked(!rune);
        if (rune)
            slot->SetupRuneItem(*rune, [this, slot] { OnSlotClicked(*slot); });
        else
            slot->SetupEmptySlot();
    }
}

void RuneSlotsCollectionPresenter::OnSlotClicked(const RuneSlot& slot) {
    // Looks the stone up again at the click, so the callback gets the current progress and not
    // what was drawn earlier.
    if (const RuneSave* rune = _saves.Progress().RuneStones.TryGetRuneInSlot(slot.FormId()))
        _onClicked(*rune);
}

void RuneItemGridAdapter::Init(int count, ModelFactory factory) {
    _factory = std::move(factory);
    // The cached models belong to the previous list; left in place, they would be shown for the
    // same indices of the new one.
    _models.clear();
    if (_emptyNote)
        _emptyNote->SetActive(count == 0);
    _grid->ResetItems(count, [this](SceneObject& cell, int index) { UpdateCellViewsHolder(cell, index); });
}

RuneItem* RuneItemGridAdapter::GetItemView(int viewIndex) const {
    SceneObject* cell = _grid->ViewOf(viewIndex);
    return cell ? &cell->RequireComponent<RuneItem>() : nullptr;
}

void RuneItemGridAdapter::ScrollToTop() {
    _grid->SetOffset(0);
}

void RuneItemGridAdapter::UpdateCellViewsHolder(SceneObject& cell, int index) {
    // The factory runs once for each index; when the cell scrolls back into sight, the kept model
    // is used, including one set by OverrideModel.
    if (!_models.contains(index))
        _models[index] = _factory(index);
    cell.RequireComponent<RuneItem>().Setup(_models.at(index));
    cell.SetName(fmt::format("RuneItem_{0}", index));
}

void RuneItemsCollectionPresenter::SetupRunes(std::vector<RuneSave> runes, bool showAllMarks) {
    std::ranges::stable_sort(runes, {}, [](const RuneSave& rune) {
        // The negated rarity puts the highest first, then come the form and the first buff. With
        // rarity and form, (2, 1), (4, 3) and (4, 1) end up as (4, 1), (4, 3), (2, 1). Every stone
        // must have at least one buff, since at(0) throws otherwise.
        return std::tuple(-static_cast<int>(rune.Rarity), rune.FormId, rune.BuffIds.at(0));
    });
    // The stones and the flag must be stored before the grid's Init, because CreateItemModel reads
    // both when a cell asks for its model.
    _runes = std::move(runes);
    _showAllMarks = showAllMarks;
    _grid->Init(static_cast<int>(_runes.size()), [this](int index) { return CreateItemModel(index); });
}

void RuneItemsCollectionPresenter::SetupAllRunes() {
    std::vector<RuneSave> runes;
    for (const auto& [uid, rune] : _saves.Progress().RuneStones.Collection())
        runes.push_back(rune);
    SetupRunes(std::move(runes), true);
}

RuneItemModel RuneItemsCollectionPresenter::CreateItemModel(int viewIndex) {
    const RuneSave& rune = _runes.at(static_cast<size_t>(viewIndex));
    return {.ViewIndex = viewIndex,
            .RuneSave = rune,
            .OnItemClicked = [this](int index) { OnItemClicked(index); },
            .CanClick = true,
            .IsInSlot = _showAllMarks && _runeStones.IsRuneInSlot(rune.Uid),
            .IsNew = _saves.Progress().RuneStones.IsRuneNew(rune.Uid),
            .HasBuffConflict = _showAllMarks && _runeStones.HasBuffsConflictWithSlots(rune),
            .CanShowQuantity = true};
}

void RuneItemsCollectionPresenter::OnItemClicked(int viewIndex) {
    // A copy, so that the uid below stays valid even if the callback replaces _runes.
    const RuneSave rune = _runes.at(static_cast<size_t>(viewIndex));
    _onClicked(rune);
    _saves.Progress().RuneStones.SetRuneSeen(rune.Uid);

    // Built after SetRuneSeen so that IsNew is read afresh. The cached model is replaced too, or
    // the old badge would return on scrolling; the view is updated only if it is in sight.
    const RuneItemModel model = CreateItemModel(viewIndex);
    _grid->OverrideModel(viewIndex, model);
    if (RuneItem* view = _grid->GetItemView(viewIndex))
        view->Setup(model);
}

} // namespace meta
