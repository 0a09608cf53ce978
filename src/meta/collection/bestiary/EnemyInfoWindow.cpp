/*
 * Fills a monster's page, gives out its one-time reward and cleans up after closing. The window
 * only passes clicks on and shows what it is handed, while the presenter gathers the monster's
 * data, defeats and live picture. The id stored by `Show` is what later claims refer to.
 */
#include "meta/collection/bestiary/EnemyInfoWindow.h"

#include "battle/units/enemies/EnemyInfoDataService.h"
#include "data/constants/CommonConstantsConfig.h"
#include "data/rewards/RewardClaimer.h"
#include "data/text/StringExtensions.h"
#include "framework/di/DiWrapper.h"
#include "meta/collection/bestiary/DamageModifierItem.h"
#include "meta/collection/bestiary/EnemyLibraryModel.h"
#include "ui/camera/CameraTextureService.h"
#include "ui/widgets/ImageWrapper.h"

namespace meta {

REGISTER_COMPONENT(EnemyInfoWindow)

void EnemyInfoWindow::Init(IEnemyInfoEventReceiver& receiver) {
    _closeButton->SetClickAction([&receiver] { receiver.OnCloseClicked(); });
    _fadeButton->SetClickAction([&receiver] { receiver.OnCloseClicked(); });
    _claimButton->SetClickAction([&receiver] { receiver.OnClaimClicked(); });
}

void EnemyInfoWindow::Setup(const battle::EnemyVisualData& enemy, int kills) {
    _name->Localize(enemy.Name);
    _descr->Localize(enemy.Description);
    _killsCount->SetParameter(data::ToRewardQuantity(kills, true)).Localize("#enemy_kills_count");
    _portrait->Load(enemy.Icon);
}

void EnemyInfoWindow::SetEnemyTexture(RenderTexture* texture) {
    _enemyRawImage->SetTexture(texture);
}

void EnemyInfoPresenter::Show(int enemyId) {
    const battle::MonsterData& monster = _monsters[enemyId];
    // Stored before `HasReward` is asked below, as that reads the state of this id.
    _enemyId = enemyId;

    // Null for a monster without a record, whose kills then show as 0.
    const services::DefeatedEnemyData* defeats = _model.GetDefeatedEnemyData(enemyId);
    Window().Setup(_enemyData.ToEnemyVisualData(enemyId), defeats ? defeats->DefeatsCount : 0);
    Window().SetClaimButtonActive(HasReward());
    _modifiers->SetupItems(monster.VulnerabilityModifiers);

    const EnemyBestiaryPreset::Data pose = EnemyBestiaryPreset::Instance().GetData(monster.Visual);
    Window().SetEnemyTexture(&_cameraTexture.RenderPrefab(ui::CameraTextureType::EnemyInfo, "Units/Enemies/",
                                                          monster.Visual, pose.Rotation, pose.Scale));
    Launch(Window().Show());
}

void EnemyInfoPresenter::OnClaimClicked() {
    // Asked again on the click itself, so that paying does not depend on the button being hidden.
    if (!HasReward())
        return;
    const data::RewardData& reward = _constants.DefeatedEnemyInfoRewards().at(_monsters[_enemyId].MonsterType);
    _claimer.ClaimAndShow({reward}, services::SaveReason::EnemyInfoRewardClaimed);
    // `HasReward` goes by the claim count behind this call: without it, the next click would pay
    // again.
    _model.SetDefeatedEnemyRewardClaimed(_enemyId);
    Window().SetClaimButtonActive(false);
}

void EnemyInfoPresenter::OnWindowLoaded(EnemyInfoWindow& window) {
    window.Init(*this);
    // `Show` uses `_modifiers`, which is null until this has run.
    _modifiers = DiWrapper::Create<DamageModifierCollectionPresenter>(*window.ModifiersContainer);
}

bool EnemyInfoPresenter::HasReward() const {
    return _model.GetItemState(_enemyId) == EnemyLibraryItemState::HasReward;
}

Task<> EnemyInfoPresenter::Close() {
    co_await Window().Hide();
    // By now another `Show` has set a new picture, which the lines below would take away.
    if (Window().IsShown())
        co_return; // It was opened again meanwhile.
    // Taken off the image before the service is cleared, so that the image does not still refer to
    // its texture.
    Window().SetEnemyTexture(nullptr);
    _cameraTexture.Clear();
}

} // namespace meta
