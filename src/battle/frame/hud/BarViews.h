#pragma once

#include "framework/Prelude.h"

namespace engine {
class Label;
}

namespace ui {
class UiProgressBar;
}

namespace battle {

/// Drains as the level's waves start.
class WaveBarView final : public Component {
public:
    Ref<ui::UiProgressBar> Bar;
    /// The seconds that it goes on draining after the last wave has started.
    float WaveDelay = 0;

    FIELDS(Bar)
};

/// Fills toward the next choice of battle cards.
class BattlePointsBarView final : public Component {
public:
    Ref<ui::UiProgressBar> Bar;

    FIELDS(Bar)
};

/// Names the stage and counts its waves.
class BattleInfo final : public Component {
public:
    void SetupData(int currentWave, int maxWave, int stage);
    void UpdateCurrentWave(int currentWave, int maxWave);

private:
    Ref<Label> _stageText;
    Ref<Label> _waveNameText;
    Ref<Label> _waveValueText;

    FIELDS(_stageText, _waveNameText, _waveValueText)
};

/// The badge on a champion that counts the battle cards it has received.
class CardsAppliedView final : public Component {
public:
    void SetupCardsAmount(int amount);
    void SetBackgroundActive(bool isUpgraded) { UpgradedBackground->SetActive(isUpgraded); }
    int LastAmount() const { return _lastAmount; }

    Ref<Label> Text;
    Ref<SceneObject> UpgradedBackground;

private:
    int _lastAmount = 0;

    FIELDS(Text, UpgradedBackground)
};

} // namespace battle
