/*
 * Declares the view and the presenter for granting and clearing rune stones. The presenter derives
 * from Owner and listens to the input fields, so the preview follows what is typed.
 */
#pragma once

#include "engine/canvas/Dropdown.h"
#include "engine/canvas/TextField.h"
#include "meta/collection/runes/RuneItem.h"
#include "ui/buttons/ToggleButton.h"

namespace data {
class RewardClaimer;
}
namespace meta {
class IRuneStonesService_Debug;
class RuneStoneMergeCalculator;
class RuneStoneRewardGenerator;
} // namespace meta

namespace app {

class RuneStoneCheatsView final : public Component {
public:
    Ref<meta::RuneItem> RuneItem;
    Ref<ui::ToggleButton> UseRandomFormToggle;
    // Active only while a fixed form is in use.
    Ref<SceneObject> ChangeFormContainer;
    Ref<ui::ButtonListener> PreviousStoneFormButton;
    Ref<ui::ButtonListener> NextStoneFormButton;
    Ref<TextField> FormInputField;
    Ref<TextField> AmountInputField;
    Ref<ui::ButtonListener> PreviousStoneAmountButton;
    Ref<ui::ButtonListener> NextStoneAmountButton;
    Ref<Dropdown> RarityDropdown;
    Ref<ui::ButtonListener> AddButton;
    Ref<ui::ButtonListener> ClearButton;

    FIELDS(RuneItem, UseRandomFormToggle, ChangeFormContainer, PreviousStoneFormButton, NextStoneFormButton,
           FormInputField, AmountInputField, PreviousStoneAmountButton, NextStoneAmountButton, RarityDropdown,
           AddButton, ClearButton)
};

/// Grants rune stones, or takes them all away.
class RuneStoneCheatsPresenter final : public Owner {
public:
    // The rune service and the merge calculator are not kept as fields. The clear button's handler
    // captures them by reference, so they must outlive that button.
    INJECT(RuneStoneCheatsPresenter(RuneStoneCheatsView& view, meta::RuneStoneRewardGenerator& generator,
                                    meta::IRuneStonesService_Debug& runeStones,
                                    meta::RuneStoneMergeCalculator& mergeCalculator, data::RewardClaimer& claimer));

private:
    /// None for a form that does not exist.
    std::optional<int> Form() const;
    // Between 0 and the upper limit, with 0 for text that is not a number.
    int Amount() const;

    void ShiftForm(int shift);
    void ShiftAmount(int shift);
    // Returns the state after the change, for the toggle button.
    bool ToggleRandomForm();
    void UpdatePreview();
    void Add();

    Ref<RuneStoneCheatsView> _view;
    meta::RuneStoneRewardGenerator& _generator;
    data::RewardClaimer& _claimer;
    // The constructor sets the toggle and the form container from this value, and ToggleRandomForm
    // updates the container with it, so what is shown matches what Add does.
    bool _usesRandomForm = true;
};

} // namespace app
