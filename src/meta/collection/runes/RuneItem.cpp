/*
 * Draws a rune stone as a tile, as a reward card and as a tile beside a text about its buffs. The
 * card and the info widget both delegate to RuneItem, whose SetupVisual does the drawing, while
 * Setup adds the marks, the lock and the click action. Icons and texts depend on the buff table
 * that Construct registers.
 */
#include "meta/collection/runes/RuneItem.h"

#include "battle/frame/damagetypes/DamageTypesWidget.h"
#include "data/localization/LocalizationService.h"
#include "data/localization/TextWrapper.h"
#include "meta/collection/runes/RuneStoneBuffsConfig.h"
#include "meta/collection/runes/RuneStoneUtils.h"
#include "ui/buttons/ButtonListener.h"
#include "ui/widgets/ImageWrapper.h"

namespace meta {

REGISTER_COMPONENT(RuneItem)
REGISTER_COMPONENT(RuneStoneCard)
REGISTER_COMPONENT(RuneInfoWidget)

void RuneItem::Construct(RuneStoneBuffsConfig& buffs) {
    // SetupVisual and GetBuffsDescription fetch this table through Hooks, so this has to run
    // before either of them.
    Hooks::Set(buffs);
}

void RuneItem::Setup(RuneItemModel model) {
    _button->SetClickAction([this] { OnClicked(); });
    _button->SetLocked(!model.CanClick, true);
    _inSlotMark->SetActive(model.IsInSlot);
    _newBadge->SetActive(model.IsNew);
    _conflictFade->SetActive(model.IsInSlot || model.HasBuffConflict);
    const RuneSave& rune = model.RuneSave;
    SetupVisual(rune.FormId, rune.Rarity, rune.BuffIds, rune.Quantity, model.CanShowQuantity);
    // Comes last because rune refers into model, and moving the model earlier would leave
    // SetupVisual reading emptied fields.
    _model = std::move(model);
}

void RuneItem::SetupVisual(int formId, RuneStoneRarity rarity, const std::vector<int>& buffIds, int quantity,
                           bool canShowQuantity) {
    // A single stone has no counter: quantity 1 hides the label, quantity 3 shows "x3".
    _quantityLabel->Object().SetActive(canShowQuantity && quantity > 1);
    _quantityLabel->SetText(fmt::format("x{0}", quantity));
    _icon->Load(RuneStoneUtils::GetSpritePath(formId, rarity));

    const RuneItemPreset::Data& look = RuneItemPreset::Instance().GetData(rarity);
    _background->SetColor(look.BgColor);
    _gradient->SetColor(look.GradientColor);
    _frame->SetSprite(look.Frame);

    const auto& buffs = Hooks::Get<RuneStoneBuffsConfig>();
    RuneStoneUtils::SetDamageTypeIfAvailable(RuneStoneUtils::GetDamageType(buffIds, buffs), *_damageType);
    _buffTypeIcon->Load(RuneStoneUtils::GetBuffIconPath(buffIds, buffs));
}

void RuneItem::DisableVisualMarks() {
    _inSlotMark->SetActive(false);
    _newBadge->SetActive(false);
    _conflictFade->SetActive(false);
}

// Does nothing after Clear, or on a tile drawn only through SetupVisual, since neither has a
// model.
void RuneItem::OnClicked() {
    // A copy, since the action may set this item up again.
    if (const auto model = _model; model && model->OnItemClicked)
        model->OnItemClicked(model->ViewIndex);
}

void RuneStoneCard::Init(const RuneStoneCardData& data) {
    // SetupVisual leaves the marks as they are, so the card has to switch them off itself.
    _item->DisableVisualMarks();
    _item->SetupVisual(data.FormId, data.Rarity, data.BuffIds, data.Quantity, true);
}

void RuneInfoWidget::Setup(const RuneSave& runeSave) {
    SetEmpty(false);
    // The model's defaults apply to the rest: the tile is locked, unmarked and without a counter.
    _item->Setup({.RuneSave = runeSave});
    _description->Localize(GetBuffsDescription(runeSave));
}

void RuneInfoWidget::SetupEmpty(std::string locKey) {
    SetEmpty(true);
    _description->Localize(std::move(locKey));
}

std::string RuneInfoWidget::GetBuffsDescription(const RuneSave& runeSave) {
    std::vector<std::string> lines;
    for (const int buffId : runeSave.BuffIds) {
        const RuneStoneBuffsData& buff = Hooks::Get<RuneStoneBuffsConfig>()[buffId];
        const float value = buff.PartLinear.GetByLevel(static_cast<int>(runeSave.Rarity));
        // Turns a fraction into a signed whole percentage: 0.15 gives "+15", while -0.1 gives
        // "-10" because the number brings its own minus.
        const std::string percent = fmt::format("{0}{1}", value > 0 ? "+" : "", math::RoundToInt(value * 100));
        lines.push_back(data::LocalizationService::Localize(buff.LocKey, percent));
    }
    return fmt::format("{0}", fmt::join(lines, "\n"));
}

void RuneInfoWidget::SetEmpty(bool isEmpty) {
    if (_emptyState)
        _emptyState->SetActive(isEmpty);
    _item->Object().SetActive(!isEmpty);
}

} // namespace meta
