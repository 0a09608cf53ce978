#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/Figure.h"
#include "engine/canvas/CircularList.h"
#include "ui/buttons/ButtonDefault.h"

namespace app {

/// What the level selector shows of one level.
struct BattleLevelItemListContent {
    /// A localization key.
    std::string Title;
    Sprite Picture;
    /// The figures that pose in the picture, the foremost first.
    std::vector<std::string> Figures;
    bool HasBoss = false;
    int LevelId = 0;
    int CompletedStarsCount = 0;
    int ClaimedChestsCount = 0;
    bool IsLocked = false;
};

/// One star of a level, with its chest.
class BattleLevelStarItem final : public Component {
public:
    enum class State { Locked = 0, Ready = 1, Claimed = 2 };

    void Setup(std::string rewardInfo, Action onClick);
    void SetState(State state);
    void AnimateAsReady();
    State MyState() const { return _state; }

private:
    Ref<Image> _chestImage;
    Ref<Image> _openChest;
    Color _lockedChestColor{0.5f, 0.5f, 0.5f, 1};
    Ref<Animator> _chestAnimator;
    Ref<SceneObject> _starOn;
    Ref<SceneObject> _starOff;
    Ref<data::TextWrapper> _rewardInfo;
    Ref<ui::ButtonListener> _button;
    State _state = State::Locked;

    FIELDS(_chestImage, _openChest, _lockedChestColor, _chestAnimator, _starOn, _starOff, _rewardInfo, _button)
};

/// The card of one level in the selector.
class BattleLevelItem final : public ListBox {
public:
    void UpdateDisplayContent(const BattleLevelItemListContent& content);
    /// Lights the stars above the old count and up to the new, one after another.
    Task<> AnimateReady(int oldStarsCount, int newStarsCount, float showDelay);
    /// Shows that many chests as claimed, and the rest as locked.
    void SetReadyStarsCompleted(int count);

    Event<BattleLevelItem&> StarClicked;

private:
    int StarsCount() const { return static_cast<int>(_starItems.size()); }
    BattleLevelStarItem& Star(int index) const { return *_starItems.at(static_cast<size_t>(index)); }

    Ref<data::TextWrapper> _title;
    Ref<data::TextWrapper> _stage;
    Ref<Image> _picture;
    std::vector<Ref<Figure>> _figures;
    /// Brings a boss down to the size of the picture.
    float _bossScale = 1;
    Ref<SceneObject> _lockFade;
    std::vector<Ref<BattleLevelStarItem>> _starItems;

    FIELDS(_title, _stage, _picture, _figures, _bossScale, _lockFade, _starItems)
};

} // namespace app
