#pragma once

#include "meta/progression/quests/QuestsConfig.h"

namespace services {
class ISaveLoadService;
}

namespace meta {

class QuestWindowPresenter;

struct QuestConditionSetup {
    std::string Name;
    ConditionType Type{};
    int Value = 0;
    int TargetValue = 0;
};

/// Counts one kind of the player's actions for a quest, until it is disposed.
class QuestCondition : public Owner, public IDisposable {
public:
    const std::string& Name() const { return _state.Name; }
    ConditionType Type() const { return _state.Type; }
    int Value() const { return _state.Value; }
    int TargetValue() const { return _state.TargetValue; }
    std::pair<int, int> GetProgress() const { return {Value(), TargetValue()}; }

    /// Sends the player to where the action can be done.
    virtual void GoTo(QuestWindowPresenter& /*questWindowPresenter*/) {}
    void Dispose() override { Retire(); }

    Event<> ValueChanged;

protected:
    QuestCondition(QuestConditionSetup setup, services::ISaveLoadService& saves, Event<>& counted);
    /// The event's argument is how many actions it stands for.
    QuestCondition(QuestConditionSetup setup, services::ISaveLoadService& saves, Event<int>& counted);

private:
    void Count(int step);

    QuestConditionSetup _state;
    services::ISaveLoadService& _saves;
};

class IConditionFactory {
public:
    virtual ~IConditionFactory() = default;

    virtual std::shared_ptr<QuestCondition> CreateCondition(const std::string& name, ConditionType type, int value,
                                                            int targetValue) = 0;
};

/// Makes the condition class of each `ConditionType`.
class ConditionFactory final : public IConditionFactory {
public:
    std::shared_ptr<QuestCondition> CreateCondition(const std::string& name, ConditionType type, int value,
                                                    int targetValue) override;
};

} // namespace meta
