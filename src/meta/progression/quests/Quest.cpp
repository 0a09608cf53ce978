/*
 * Ties a running quest to its saved record: a change of a condition's value or of the completed
 * flag rewrites that record. The factory makes a quest fresh from the table or from a record, and
 * falls back to a fresh one when the saved conditions no longer match the tables. Here only a
 * change of the completed flag asks for a save; condition values just go into the progress.
 */
#include "meta/progression/quests/Quest.h"

#include "services/analytics/StatisticsService.h"
#include "services/progress/ISaveLoadService.h"
#include "services/progress/PlayerProgress.h"

namespace meta {

Quest::Quest(const QuestData& row, QuestConditions conditions, services::ISaveLoadService& saves)
    : _id(row.Id), _name(row.Name), _conditions(std::move(conditions)), _saves(saves) {
    for (const auto& condition : _conditions)
        Listen(condition->ValueChanged, [this] { WriteRecord(); });
    // Gives a new quest its record at once. Completed is still false here, even for a quest that
    // is being restored.
    WriteRecord();
}

void Quest::SetCompleted(bool completed) {
    if (completed == _completed)
        return;
    _completed = completed;
    WriteRecord();
    _saves.SaveProgress(services::SaveReason::QuestStateUpdated,
                        fmt::format("Quest '{0}' completed state: {1}!", _name, services::FlagText(completed)));
}

void Quest::Dispose() {
    for (const auto& condition : _conditions)
        condition->Dispose();
}

void Quest::WriteRecord() const {
    services::QuestSaveData record{.Conditions = {}, .Completed = _completed};
    for (const auto& condition : _conditions)
        record.Conditions.push_back({condition->Name(), condition->Value()});
    _saves.Progress().Quests.Quests.Set(_id, std::move(record));
}

std::shared_ptr<Quest> QuestFactory::CreateQuest(int questId, const SavedQuests& questsData) {
    const QuestData& row = _quests[questId];
    // A copy, since the new quest writes over its record.
    const services::QuestSaveData saved = questsData.at(questId);
    std::shared_ptr<Quest> quest = CanRestore(row, saved) ? Restore(row, saved) : CreateQuest(questId);
    // The constructor has just written false over the record, so a saved true has to be set again,
    // which also triggers a save. The flag is kept even when the conditions start again from 0.
    quest->SetCompleted(saved.Completed);
    return quest;
}

std::shared_ptr<Quest> QuestFactory::CreateQuest(int questId) {
    const QuestData& row = _quests[questId];
    QuestConditions conditions;
    for (const QuestConditionData& condition : row.ConditionsData.Conditions)
        conditions.push_back(CreateCondition(row.Id, condition, 0));
    return std::make_shared<Quest>(row, std::move(conditions), _saves);
}

bool QuestFactory::CanRestore(const QuestData& row, const services::QuestSaveData& saved) const {
    // all_of is true for an empty list, so a record without conditions is turned away separately;
    // it would restore a quest that has none.
    return !saved.Conditions.empty() && std::ranges::all_of(saved.Conditions, [&](const auto& condition) {
        return _conditions.Find(condition.Name) && row.ConditionsData.Find(condition.Name);
    });
}

std::shared_ptr<Quest> QuestFactory::Restore(const QuestData& row, const services::QuestSaveData& saved) const {
    QuestConditions conditions;
    for (const services::QuestConditionSaveData& condition : saved.Conditions)
        conditions.push_back(CreateCondition(row.Id, *row.ConditionsData.Find(condition.Name), condition.Value));
    return std::make_shared<Quest>(row, std::move(conditions), _saves);
}

std::shared_ptr<QuestCondition> QuestFactory::CreateCondition(int questId, const QuestConditionData& condition,
                                                              int value) const {
    const data::NameSource quest{"Quests", "quest", std::to_string(questId), "ConditionsData"};
    return _conditionFactory.CreateCondition(condition.Name, _conditions.Named(condition.Name, quest).Type, value,
                                             condition.TargetValue);
}

} // namespace meta
