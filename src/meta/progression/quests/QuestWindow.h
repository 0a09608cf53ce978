/*
 * Declares the quest window and the interface through which it reports clicks. The container and
 * the chest bars are public so that a presenter can fill them, while the labels and buttons stay
 * private behind Init and UpdateTimers. Clicks have no effect until Init has run.
 */
#pragma once

#include "meta/progression/quests/ChestView.h"
#include "ui/windows/BaseWindow.h"

namespace meta {

class IQuestWindowEventReceiver {
public:
    virtual ~IQuestWindowEventReceiver() = default;

    virtual void OnCloseClicked() = 0;
    virtual void OnInfoButtonClicked() = 0;
    virtual void OnWindowAndAnyButtonClicked() = 0;
};

/// The quests of the day under the two bars of activity chests.
class QuestWindow final : public ui::BaseWindow, public IPointerClickHandler {
public:
    void Init(IQuestWindowEventReceiver& eventReceiver);
    // Both times are what remains of the period, not its end. The daily one also fills the text
    // behind the key.
    void UpdateTimers(TimeSpan weeklyTime, TimeSpan dailyTime, const std::string& newQuestsLocalizationKey) const;

    std::string ShowSound() const override { return "DailyQuestWindowShow"; }
    /// A click that no button took.
    void OnPointerClick(const PointerEvent& event) override;

    Ref<SceneObject> QuestsContainer;
    QuestBarSectors DailyBarSectors;
    QuestBarSectors WeeklyBarSectors;

private:
    std::vector<Ref<ui::ButtonDefault>> _closeButtons;
    Ref<ui::ButtonDefault> _infoButton;
    Ref<Label> _weeklyTimeLabel;
    Ref<Label> _dailyTimeLabel;
    Ref<Label> _newQuestsLabel;
    // Set by Init at run time, hence absent from the field list below.
    Ref<IQuestWindowEventReceiver> _eventReceiver;

    FIELDS_WITH_BASE(BaseWindow, QuestsContainer, DailyBarSectors, WeeklyBarSectors, _closeButtons, _infoButton,
                     _weeklyTimeLabel, _dailyTimeLabel, _newQuestsLabel)
};

} // namespace meta
