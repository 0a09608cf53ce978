#pragma once

#include "meta/collection/runes/RuneItem.h"

namespace engine {
class RecyclingList;
}

namespace meta {

using RuneClickAction = std::function<void(const RuneSave&)>;

/// The slot of one form.
class RuneSlot final : public Component {
public:
    static constexpr bool NeedsRect = true;

    void Init(int formId, std::function<void(RuneSlot&)> onClick);
    void SetButtonLocked(bool isLocked);
    void SetupEmptySlot();
    void SetupRuneItem(const RuneSave& runeSave, Action onClicked);

    int FormId() const { return _formId; }
    std::optional<RuneSave> ShownRune() const;

private:
    void SetRuneItemActive(bool isActive);

    Ref<ui::ButtonListener> _button;
    Ref<SceneObject> _emptySlot;
    Ref<RuneItem> _item;
    int _formId = 0;

    FIELDS(_button, _emptySlot, _item)
};

/// Keeps a window's row of slots in step with the progress.
class RuneSlotsCollectionPresenter {
public:
    INJECT(RuneSlotsCollectionPresenter(std::vector<Ref<RuneSlot>> slots, RuneClickAction onClicked,
                                        services::ISaveLoadService& saves))
        : _slots(std::move(slots)), _onClicked(std::move(onClicked)), _saves(saves) {}

    void InitSlots();
    void UpdateSlots();

private:
    void OnSlotClicked(const RuneSlot& slot);

    std::vector<Ref<RuneSlot>> _slots;
    RuneClickAction _onClicked;
    services::ISaveLoadService& _saves;
};

/// Fills a recycling grid with rune stones. A cell's model is made when it first comes into sight.
class RuneItemGridAdapter final : public Component {
public:
    using ModelFactory = std::function<RuneItemModel(int index)>;

    static constexpr bool NeedsRect = true;

    void Init(int count, ModelFactory factory);
    void OverrideModel(int index, RuneItemModel model) { _models[index] = std::move(model); }
    /// Null when the cell is out of sight.
    RuneItem* GetItemView(int viewIndex) const;
    void ScrollToTop();

private:
    void UpdateCellViewsHolder(SceneObject& cell, int index);

    Ref<RecyclingList> _grid;
    /// Shown in place of an empty grid.
    OptionalRef<SceneObject> _emptyNote;
    ModelFactory _factory;
    std::map<int, RuneItemModel> _models;

    FIELDS(_grid, _emptyNote)
};

/// Shows stacks of rune stones in a grid, the rarest first.
class RuneItemsCollectionPresenter {
public:
    INJECT(RuneItemsCollectionPresenter(RuneItemGridAdapter& grid, RuneClickAction onClicked,
                                        services::ISaveLoadService& saves, IRuneStonesService& runeStones))
        : _grid(grid), _onClicked(std::move(onClicked)), _saves(saves), _runeStones(runeStones) {}

    /// Without `showAllMarks`, nothing tells which stones are in a slot or clash with one that is.
    void SetupRunes(std::vector<RuneSave> runes, bool showAllMarks);
    void SetupAllRunes();
    void ScrollToTop() { _grid->ScrollToTop(); }

private:
    RuneItemModel CreateItemModel(int viewIndex);
    void OnItemClicked(int viewIndex);

    Ref<RuneItemGridAdapter> _grid;
    RuneClickAction _onClicked;
    services::ISaveLoadService& _saves;
    IRuneStonesService& _runeStones;
    std::vector<RuneSave> _runes;
    bool _showAllMarks = false;
};

} // namespace meta
