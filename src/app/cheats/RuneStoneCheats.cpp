/*
 * Generates rune stones of a chosen rarity, form and amount, and previews the choice. The input
 * fields are the only store for the form and the amount: Form and Amount parse and check them anew
 * on each use, and the arrow buttons write back to them. Only the random form switch is kept as
 * state.
 */
#include "app/cheats/RuneStoneCheats.h"

#include "app/cheats/CheatInputs.h"
#include "data/rewards/RewardClaimer.h"
#include "meta/collection/runes/RuneStoneBuffsConfig.h"
#include "meta/collection/runes/RuneStoneMergeCalculator.h"
#include "meta/collection/runes/RuneStoneRewardGenerator.h"
#include "meta/collection/runes/RuneStoneUtils.h"
#include "meta/collection/runes/RuneStonesService.h"

namespace app {
namespace {

using meta::RuneStoneRarity;

/// Stones are drawn one by one, so a mistyped amount must not stall the game.
constexpr int MaxAmount = 10'000;
// Used for the preview alone; Add passes no buff to the generator.
constexpr int PreviewBuffId = 1;

} // namespace

REGISTER_COMPONENT(RuneStoneCheatsView)

RuneStoneCheatsPresenter::RuneStoneCheatsPresenter(RuneStoneCheatsView& view, meta::RuneStoneRewardGenerator& generator,
                                                   meta::IRuneStonesService_Debug& runeStones,
                                                   meta::RuneStoneMergeCalculator& mergeCalculator,
                                                   data::RewardClaimer& claimer)
    : _view(view), _generator(generator), _claimer(claimer) {
    SetChoices(*view.RarityDropdown, EnumValues<RuneStoneRarity>());
    view.FormInputField->SetText("1");
    view.AmountInputField->SetText("10");
    view.UseRandomFormToggle->Initialize(_usesRandomForm);
    view.ChangeFormContainer->SetActive(!_usesRandomForm);
    view.RuneItem->DisableVisualMarks();
    // The listeners are attached further down, so the starting values have to be drawn by hand
    // here.
    UpdatePreview();

    Listen(view.RarityDropdown->ValueChanged, [this](int) { UpdatePreview(); });
    Listen(view.FormInputField->ValueChanged, [this](const std::string&) { UpdatePreview(); });
    Listen(view.AmountInputField->ValueChanged, [this](const std::string&) { UpdatePreview(); });
    view.PreviousStoneFormButton->SetClickAction([this] { ShiftForm(-1); });
    view.NextStoneFormButton->SetClickAction([this] { ShiftForm(1); });
    view.PreviousStoneAmountButton->SetClickAction([this] { ShiftAmount(-1); });
    view.NextStoneAmountButton->SetClickAction([this] { ShiftAmount(1); });
    view.UseRandomFormToggle->SetClickAction([this] { return ToggleRandomForm(); });
    view.AddButton->SetClickAction([this] { Add(); });
    view.ClearButton->SetClickAction([&runeStones, &mergeCalculator] {
        // The merge cache is rebuilt after the removal, so that it does not go on describing
        // stones that are gone.
        runeStones.RemoveAllRunes();
        mergeCalculator.ReinitMergeCache();
    });
}

std::optional<int> RuneStoneCheatsPresenter::Form() const {
    const std::optional<int> form = ReadInt(*_view->FormInputField);
    // An empty optional fails the comparison with 1, so unreadable text needs no check of its own.
    return form >= 1 && form <= meta::RuneStoneUtils::FormsCount ? form : std::nullopt;
}

int RuneStoneCheatsPresenter::Amount() const {
    // Unreadable or negative text counts as 0, and 25,000 becomes 10,000.
    return math::Clamp(ReadInt(*_view->AmountInputField).value_or(0), 0, MaxAmount);
}

void RuneStoneCheatsPresenter::ShiftForm(int shift) {
    // Wraps around within 1 to FormsCount. With 5 forms, stepping back from 1 gives (1 - 1 + 5 -
    // 1) % 5 + 1 = 5, and stepping on from 5 gives 10 % 5 + 1 = 1. Adding FormsCount keeps the
    // left side of % from going negative. An unusable text counts as form 1.
    _view->FormInputField->SetText(std::to_string(
        (Form().value_or(1) + shift + meta::RuneStoneUtils::FormsCount - 1) % meta::RuneStoneUtils::FormsCount + 1));
}

void RuneStoneCheatsPresenter::ShiftAmount(int shift) {
    _view->AmountInputField->SetText(std::to_string(Amount() + shift));
}

bool RuneStoneCheatsPresenter::ToggleRandomForm() {
    _usesRandomForm = !_usesRandomForm;
    _view->ChangeFormContainer->SetActive(!_usesRandomForm);
    return _usesRandomForm;
}

void RuneStoneCheatsPresenter::UpdatePreview() {
    // While the form is invalid, the last valid preview stays in place.
    if (const std::optional<int> form = Form())
        _view->RuneItem->SetupVisual(*form, ReadChoice<RuneStoneRarity>(*_view->RarityDropdown), {PreviewBuffId},
                                     Amount(), true);
}

void RuneStoneCheatsPresenter::Add() {
    // An empty form tells the generator that none was chosen. A mistyped form is empty too, so the
    // check below stops it from passing for a random one.
    const std::optional<int> form = _usesRandomForm ? std::nullopt : Form();
    if (_usesRandomForm || form)
        _claimer.ClaimOnly(_generator.Generate(Amount(), ReadChoice<RuneStoneRarity>(*_view->RarityDropdown), form),
                           services::SaveReason::Util_Cheated);
}

} // namespace app
