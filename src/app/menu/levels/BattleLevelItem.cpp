/*
 * Draws a level's card and the stages of its stars. A full update first shows every chest as
 * claimed or locked, then raises the earned but unclaimed ones to ready. AnimateReady makes that
 * last step alone, star by star, for a card that is already on screen.
 */
#include "app/menu/levels/BattleLevelItem.h"

#include "services/audio/AudioPlayer.h"

namespace app {

REGISTER_COMPONENT(BattleLevelStarItem)
REGISTER_COMPONENT(BattleLevelItem)

void BattleLevelStarItem::Setup(std::string rewardInfo, Action onClick) {
    _rewardInfo->Localize(std::move(rewardInfo));
    _button->SetClickAction(std::move(onClick));
}

void BattleLevelStarItem::SetState(State state) {
    _state = state;
    _chestImage->SetColor(state == State::Locked ? _lockedChestColor : Color::White());
    _chestImage->Object().SetActive(state != State::Claimed);
    _openChest->Object().SetActive(state == State::Claimed);
    _starOff->SetActive(state == State::Locked);
    _starOn->SetActive(state != State::Locked);
    // Ends a shake left over from the ready state.
    _chestAnimator->Play("Idle");
}

void BattleLevelStarItem::AnimateAsReady() {
    // Must come first, since SetState plays the idle animation and would cut off the shake.
    SetState(State::Ready);
    _chestAnimator->Play("Shake");
}

void BattleLevelItem::UpdateDisplayContent(const BattleLevelItemListContent& content) {
    _title->Localize(content.Title);
    _stage->SetParameter(content.LevelId).Localize("#stage_text");
    _picture->SetSprite(content.Picture);
    for (size_t i = 0; i < _figures.size(); ++i) {
        _figures[i]->Object().SetActive(i < content.Figures.size());
        if (i < content.Figures.size())
            _figures[i]->Load(content.Figures[i]);
    }
    // Set on every update, so a card that showed a boss before returns to normal size. At least
    // one figure must be present.
    _figures.at(0)->Object().SetLocalScale(Vector3(content.HasBoss ? _bossScale : 1));
    _lockFade->SetActive(content.IsLocked);

    SetReadyStarsCompleted(content.ClaimedChestsCount);
    for (int i = 0; i < StarsCount(); ++i) {
        // Each star raises the same event with the whole card, so listeners don't learn which star
        // was clicked.
        Star(i).Setup(fmt::format("#battle_level_star_info_{0}", i + 1), [this] { StarClicked.Invoke(*this); });
        // With 1 chest claimed and 3 stars completed, indices 1 and 2 become ready.
        if (content.ClaimedChestsCount <= i && i < content.CompletedStarsCount)
            Star(i).AnimateAsReady();
    }
}

Task<> BattleLevelItem::AnimateReady(int oldStarsCount, int newStarsCount, float showDelay) {
    for (int i = oldStarsCount; i < std::min(newStarsCount, StarsCount()); ++i) {
        Star(i).AnimateAsReady();
        services::AudioPlayer::Play("VictoryChestStar");
        // The wait also follows the last star, so the task ends one delay after it lights up.
        co_await Delay(showDelay);
    }
}

void BattleLevelItem::SetReadyStarsCompleted(int count) {
    for (int i = 0; i < StarsCount(); ++i)
        Star(i).SetState(i < count ? BattleLevelStarItem::State::Claimed : BattleLevelStarItem::State::Locked);
}

} // namespace app
