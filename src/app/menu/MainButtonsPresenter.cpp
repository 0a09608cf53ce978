/*
 * Decides what each main window button looks like and what a click on it does. The unlock tables
 * set the basic shown and locked states, and the features' own rules are laid over them. Service
 * events and resource changes refresh single badges in between, while clicks arrive from the
 * window's presenter.
 */
#include "app/menu/MainButtonsPresenter.h"

#include "app/menu/MainWindow.h"
#include "data/constants/CommonConstantsConfig.h"
#include "data/resources/ResourceService.h"
#include "data/unlocks/UnlocksFactory.h"
#include "ui/fly/FlyTextService.h"

namespace app {
namespace {

constexpr float LockedTextHeight = 70;

} // namespace

// The feature table is copied, so the object passed in may be gone once this returns.
MainButtonsPresenter::MainButtonsPresenter(MainWindow& window, const MainButtonFeatures& features,
                                           data::CommonConstantsConfig& constants, data::ResourceService& resources)
    : _window(window), _features(features.ByButton), _constants(constants) {
    for (const auto& [type, feature] : _features) {
        if (feature.BadgeEvent)
            Listen(*feature.BadgeEvent, [this, type] { UpdatePimpActive(type); });
    }
    Listen(resources.ResourceChanged, [this](data::ResourceType resource, int, int) { OnResourceChanged(resource); });
}

// The order matters: the show table is applied first, and a feature with its own IsShown rule then
// overrides that result.
void MainButtonsPresenter::UpdateAll() {
    for (const auto& [type, unlock] : _constants.MainButtonsShowUnlocks())
        _window->SetButtonActive(type, !unlock->IsLocked());
    for (const auto& [type, unlock] : _constants.MainButtonsUnfadeUnlocks())
        _window->SetButtonLocked(type, unlock->IsLocked());
    UpdateByOwnRules();
}

void MainButtonsPresenter::UpdateByOwnRules() {
    for (const MainBottomButtonType type : _features.Keys()) {
        UpdatePimpActive(type);
        UpdateVisibility(type);
    }
}

void MainButtonsPresenter::OnClicked(MainBottomButtonType type, SceneObject& button) {
    const MainButtonFeature& feature = _features.at(type);
    const data::UnlockPtr unlock = GetMainButtonUnlock(type);
    // Without a LockedTextShift the lock is not considered here and the feature opens.
    if (feature.LockedTextShift && unlock->IsLocked()) {
        ui::FlyTextService::Create({.Parent = button,
                                    .Text = unlock->GetDescription(),
                                    .Shift = Vector3(*feature.LockedTextShift, LockedTextHeight, 0)});
        return;
    }
    feature.Open();
    // Opening may change what the rule depends on, such as rewards that have just been claimed.
    UpdateVisibility(type);
}

// The show table is asked first, so its entry decides when a button is listed in both.
data::UnlockPtr MainButtonsPresenter::GetMainButtonUnlock(MainBottomButtonType type) const {
    for (const auto* table : {&_constants.MainButtonsShowUnlocks(), &_constants.MainButtonsUnfadeUnlocks()}) {
        if (table->contains(type))
            return table->at(type);
    }
    return data::UnlocksFactory::ParseUnlock("");
}

// Unlike GetMainButtonUnlock, this ignores the unfade table, and a button without a show entry
// counts as not hidden.
bool MainButtonsPresenter::IsHiddenByShowTable(MainBottomButtonType type) const {
    const auto& table = _constants.MainButtonsShowUnlocks();
    return table.contains(type) && table.at(type)->IsLocked();
}

void MainButtonsPresenter::UpdateVisibility(MainBottomButtonType type) {
    const MainButtonFeature& feature = _features.at(type);
    // Without a rule of its own, the button keeps the state that the show table gave it.
    if (!feature.IsShown)
        return;
    // The feature's rule must agree, and each of the two flags can add a veto. An open unlock
    // never shows a button that its rule hides.
    const bool isShown = feature.IsShown() && !(feature.IsHiddenWhileLocked && GetMainButtonUnlock(type)->IsLocked()) &&
                         !(feature.IsHiddenByLockedShowEntry && IsHiddenByShowTable(type));
    _window->SetButtonActive(type, isShown);
    if (isShown && feature.Caption)
        _window->SetButtonText(type, feature.Caption());
}

void MainButtonsPresenter::UpdatePimpActive(MainBottomButtonType type) {
    const MainButtonFeature& feature = _features.at(type);
    if (!feature.HasBadge)
        return;
    // A locked button gets neither badge nor "new" marker, whatever the feature reports.
    const bool isOpen = !GetMainButtonUnlock(type)->IsLocked();
    const bool hasBadge = isOpen && feature.HasBadge();
    _window->SetPimpActive(type, hasBadge);
    // The badge wins: with both runes to merge and new runes, only the badge is lit.
    if (feature.HasNews)
        _window->SetNewRunePimpActive(isOpen && !hasBadge && feature.HasNews());
}

void MainButtonsPresenter::OnResourceChanged(data::ResourceType resource) {
    for (const auto& [type, feature] : _features) {
        // An empty BadgeResource equals no resource, so features without one are skipped.
        if (feature.BadgeResource == resource)
            UpdatePimpActive(type);
    }
}

} // namespace app
