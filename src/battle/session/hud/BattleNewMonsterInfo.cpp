/*
 * Shows queued monsters one at a time. The service holds the queue and runs a loop that awaits the
 * presenter; the presenter fills the pop-up, waits for the time or the close button, and hides it
 * before the next monster gets its turn.
 */
#include "battle/session/hud/BattleNewMonsterInfo.h"

#include "battle/session/hud/BattleNewMonsterInfoService.h"
#include "data/localization/TextWrapper.h"
#include "meta/collection/bestiary/DamageModifierItem.h"
#include "ui/animation/AnimatorWrapper.h"
#include "ui/buttons/ButtonDefault.h"
#include "ui/widgets/ImageWrapper.h"

namespace battle {

REGISTER_COMPONENT(BattleNewMonsterInfoView)

BattleNewMonsterInfoPresenter::BattleNewMonsterInfoPresenter(BattleNewMonsterInfoView& view,
                                                             data::IPrefabFactory& prefabs)
    : _view(view),
      _modifiers(std::make_unique<meta::DamageModifierCollectionPresenter>(*view.ModifiersContainer, prefabs)) {
    view.CloseButton->SetClickAction([this] { _closing.Cancel(); });
}

// Defined here because `unique_ptr` needs the complete type of the collection presenter, which the
// header just declares.
BattleNewMonsterInfoPresenter::~BattleNewMonsterInfoPresenter() = default;

Task<> BattleNewMonsterInfoPresenter::Show(EnemyVisualData enemy) {
    // A cancelled source would end the next wait at once, so each showing gets a new one.
    _closing = CancellationSource();
    _view->NameLabel->Localize(enemy.Name);
    _view->InfoLabel->Localize(enemy.Description);
    _view->Portrait->Load(enemy.Icon);
    _modifiers->SetupItems(enemy.DamageModifiers);

    _view->Object().SetActive(true);
    _view->Animator->PlayAnimation(ui::AnimatorWrapper::ShowAnimation);
    // Closing cancels the delay; the cancellation is swallowed so that the hiding below still
    // runs.
    co_await SuppressCancellation(Delay(ShowSeconds, _closing.Token()));

    _modifiers->Dispose();
    co_await _view->Animator->PlayAnimationAndWait(ui::AnimatorWrapper::HideAnimation);
    _view->Object().SetActive(false);
}

void BattleNewMonsterInfoService::SetView(BattleNewMonsterInfoView& view) {
    if (!_presenter)
        _presenter = std::make_shared<BattleNewMonsterInfoPresenter>(view, _prefabs);
}

void BattleNewMonsterInfoService::Push(EnemyVisualData enemy) {
    _queue.push_back(std::move(enemy));
    if (_presenter && !_isProcessing)
        Launch(ProcessQueue());
}

Task<> BattleNewMonsterInfoService::ProcessQueue() {
    _isProcessing = true;
    while (!_queue.empty()) {
        EnemyVisualData enemy = std::move(_queue.front());
        _queue.pop_front();
        // Caught per enemy, so that one failure neither drops the rest nor leaves `_isProcessing`
        // set, which would keep later pushes from starting a loop.
        try {
            co_await _presenter->Show(std::move(enemy));
        } catch (const std::exception& failure) {
            Log::Exception(failure);
        }
    }
    _isProcessing = false;
}

} // namespace battle
