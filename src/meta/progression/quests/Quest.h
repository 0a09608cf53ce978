#pragma once

#include "meta/progression/quests/QuestCondition.h"

namespace services {
struct QuestSaveData;
}

namespace meta {

using QuestConditions = std::vector<std::shared_ptr<QuestCondition>>;
using SavedQuests = OrderedMap<int, services::QuestSaveData>;

/// A quest of the day. It keeps its record in the save up to date, from its creation until it is disposed.
class Quest final : public Owner, public IDisposable {
public:
    Quest(const QuestData& row, QuestConditions conditions, services::ISaveLoadService& saves);

    int Id() const { return _id; }
    const std::string& Name() const { return _name; }
    const QuestConditions& Conditions() const { return _conditions; }
    /// Whether its reward was claimed.
    bool Completed() const { return _completed; }
    void SetCompleted(bool completed);

    void Dispose() override;

private:
    void WriteRecord() const;

    int _id;
    std::string _name;
    QuestConditions _conditions;
    bool _completed = false;
    services::ISaveLoadService& _saves;
};

using LiveQuests = std::vector<std::shared_ptr<Quest>>;

class IQuestFactory {
public:
    virtual ~IQuestFactory() = default;

    /// Goes on from the saved quest. If the tables no longer have one of its conditions, it starts again from its
    /// row, but stays claimed if it was.
    virtual std::shared_ptr<Quest> CreateQuest(int questId, const SavedQuests& questsData) = 0;
    virtual std::shared_ptr<Quest> CreateQuest(int questId) = 0;
};

/// Builds quests from the tables.
class QuestFactory final : public IQuestFactory {
public:
    INJECT(QuestFactory(QuestsConfig& quests, QuestConditionsConfig& conditions, IConditionFactory& conditionFactory,
                        services::ISaveLoadService& saves))
        : _quests(quests), _conditions(conditions), _conditionFactory(conditionFactory), _saves(saves) {}

    std::shared_ptr<Quest> CreateQuest(int questId, const SavedQuests& questsData) override;
    std::shared_ptr<Quest> CreateQuest(int questId) override;

private:
    bool CanRestore(const QuestData& row, const services::QuestSaveData& saved) const;
    std::shared_ptr<Quest> Restore(const QuestData& row, const services::QuestSaveData& saved) const;
    /// `questId` is the row that names the condition, for a miss to name.
    std::shared_ptr<QuestCondition> CreateCondition(int questId, const QuestConditionData& condition, int value) const;

    QuestsConfig& _quests;
    QuestConditionsConfig& _conditions;
    IConditionFactory& _conditionFactory;
    services::ISaveLoadService& _saves;
};

} // namespace meta
