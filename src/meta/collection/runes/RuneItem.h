#pragma once

#include "meta/collection/runes/RuneStonesService.h"

namespace battle {
class DamageTypesWidget;
}
namespace data {
class TextWrapper;
}
namespace engine {
class Image;
class Label;
} // namespace engine
namespace ui {
class ButtonListener;
class ImageWrapper;
} // namespace ui

namespace meta {

/// What one tile shows.
struct RuneItemModel {
    /// -1 outside a grid.
    int ViewIndex = -1;
    meta::RuneSave RuneSave;
    std::function<void(int viewIndex)> OnItemClicked;
    bool CanClick = false;
    bool IsInSlot = false;
    bool IsNew = false;
    bool HasBuffConflict = false;
    bool CanShowQuantity = false;
};

/// The tile of one stack of rune stones.
class RuneItem final : public Component {
public:
    static constexpr bool NeedsRect = true;

    /// Gives every view of a rune stone the table of buffs.
    static void Construct(RuneStoneBuffsConfig& buffs);

    void Setup(RuneItemModel model);
    void SetupVisual(int formId, RuneStoneRarity rarity, const std::vector<int>& buffIds, int quantity,
                     bool canShowQuantity);
    void DisableVisualMarks();
    void Clear() { _model.reset(); }

    const std::optional<RuneItemModel>& Model() const { return _model; }

private:
    void OnClicked();

    Ref<ui::ButtonListener> _button;
    Ref<ui::ImageWrapper> _icon;
    Ref<ui::ImageWrapper> _buffTypeIcon;
    Ref<battle::DamageTypesWidget> _damageType;
    Ref<SceneObject> _inSlotMark;
    Ref<SceneObject> _newBadge;
    Ref<SceneObject> _conflictFade;
    Ref<Label> _quantityLabel;
    Ref<Image> _background;
    Ref<Image> _gradient;
    Ref<Image> _frame;
    std::optional<RuneItemModel> _model;

    FIELDS(_button, _icon, _buffTypeIcon, _damageType, _inSlotMark, _newBadge, _conflictFade, _quantityLabel,
           _background, _gradient, _frame)
};

struct RuneStoneCardData {
    int FormId = 0;
    RuneStoneRarity Rarity{};
    std::vector<int> BuffIds;
    int Quantity = 0;
};

/// A rune stone among rewards.
class RuneStoneCard final : public Component {
public:
    static constexpr bool NeedsRect = true;

    void Init(const RuneStoneCardData& data);

private:
    Ref<RuneItem> _item;

    FIELDS(_item)
};

/// A rune stone beside the description of its buffs.
class RuneInfoWidget final : public Component {
public:
    static constexpr bool NeedsRect = true;

    void Setup(const RuneSave& runeSave);
    void SetupEmpty(std::string locKey);
    /// One line for each buff.
    static std::string GetBuffsDescription(const RuneSave& runeSave);

private:
    void SetEmpty(bool isEmpty);

    OptionalRef<SceneObject> _emptyState;
    Ref<RuneItem> _item;
    Ref<data::TextWrapper> _description;

    FIELDS(_emptyState, _item, _description)
};

} // namespace meta
