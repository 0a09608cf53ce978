#pragma once

#include "framework/Prelude.h"

namespace meta {

/// The daily quests and their resets.
class IQuestsService {
public:
    virtual ~IQuestsService() = default;

    virtual void Initialize() = 0;
    /// Called every frame in the menu.
    virtual void UpdateQuestsState() = 0;
    /// Whether some quest is ready to be claimed.
    virtual bool HasCompletedTask() const = 0;
    /// When the current day and week of quests began. While a stored start lies ahead of the game's time, these are
    /// the day and week that held now when it was first seen, until the game's time reaches the stored start.
    virtual DateTime DailyQuestsStart() const = 0;
    virtual DateTime WeeklyQuestsStart() const = 0;

    /// Raised when `HasCompletedTask` changes.
    Event<> OnTasksStateChanged;
};

} // namespace meta
