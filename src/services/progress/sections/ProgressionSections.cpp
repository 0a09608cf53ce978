/*
 * Answers questions about road maps from the lists of completed and bought ids, raises the battle
 * pass one type at a time, records claimed daily rewards, and rids quests and chests of ids that
 * the caller's checks don't know. The answers about road maps are computed on each call, and
 * `WriteDerived` adds them to the document without their ever being read back.
 */
#include "services/progress/sections/ProgressionSections.h"

#include "services/progress/SavedRange.h"

namespace services {
namespace {

int GreatestId(const std::vector<int>& ids) {
    // The greatest id, not the latest added: 0, 2, 1 gives 2. An empty list gives -1, which can't
    // be confused with id 0, and `max` must not be called on an empty range.
    return ids.empty() ? -1 : std::ranges::max(ids);
}

} // namespace

int RoadMapsSaveData::LastCompletedRoadMapId() const {
    return GreatestId(_roadMapsCompleted);
}

int RoadMapsSaveData::LastBoughtRoadMapId() const {
    return GreatestId(_paidRoadMapsBought);
}

bool RoadMapsSaveData::HasNotCompletedPaidRoadMap() const {
    // Only ids above 0 count as paid. With 0 and 1 completed and 1 and 2 bought, one differs from
    // two, so a paid road map is still open. Just the counts are compared, which relies on each
    // list holding an id once.
    return std::ranges::count_if(_roadMapsCompleted, [](int id) { return id > 0; }) != std::ssize(_paidRoadMapsBought);
}

void RoadMapsSaveData::WriteDerived(Json& json) const {
    WriteKey(json, "LastCompletedRoadMapId", LastCompletedRoadMapId());
    WriteKey(json, "LastBoughtRoadMapId", LastBoughtRoadMapId());
    WriteKey(json, "HasNotCompletedPaidRoadMap", HasNotCompletedPaidRoadMap());
}

void BattlePassSaveData::UpgradePassType() {
    // At `Premium` a further upgrade changes nothing. The step by one relies on the types being
    // numbered without gaps.
    if (_passType < meta::BattlePassType::Premium)
        _passType = static_cast<meta::BattlePassType>(static_cast<int>(_passType) + 1);
}

void QuestsSaveData::WriteDerived(Json& json) const {
    // An empty map is put down as null only while `_isNew` holds. `Codec::Write` calls this after
    // it has written the fields.
    if (!_isNew)
        return;
    if (Quests.empty())
        json::SetNull(json::AddMember(json, "Quests"));
    if (Chests.empty())
        json::SetNull(json::AddMember(json, "Chests"));
}

void DailyRewardsSaveData::ClaimRewardAtDay(meta::DailyRewardType type, int day) {
    // Just the novice days are recorded here; a claim of another type leaves the section
    // unchanged.
    if (type == meta::DailyRewardType::Novice)
        _noviceClaimedRewards.push_back(day);
}

void BattlePassSaveData::RepairRanges() {
    SavedRange::ToNearest(_passType, engine::EnumValues<meta::BattlePassType>(), "BattlePass._passType");
}

namespace {

template <class T>
void DropUnknownIds(OrderedMap<int, T>& saved, const std::function<bool(int)>& isKnown, std::string_view field) {
    size_t dropped = 0;
    for (auto entry = saved.begin(); entry != saved.end();) {
        if (isKnown(entry->first)) {
            ++entry;
        } else {
            // `erase` returns the entry that follows, so the loop steps forward itself only past
            // an entry that it keeps.
            entry = saved.erase(entry);
            ++dropped;
        }
    }
    // One warning tells the count for the whole map, and a map with nothing dropped stays silent.
    if (dropped > 0)
        SavedRange::Warn(fmt::format("{0} held {1} {2} nothing in the tables; {3} dropped", field, dropped,
                                     dropped == 1 ? "entry that names" : "entries that name",
                                     dropped == 1 ? "it is" : "they are"));
}

} // namespace

void QuestsSaveData::DropUnknown(const std::function<bool(int)>& isQuest, const std::function<bool(int)>& isChest) {
    DropUnknownIds(Quests, isQuest, "Quests.Quests");
    DropUnknownIds(Chests, isChest, "Quests.Chests");
}

void QuestsSaveData::RepairRanges() {
    for (auto& [id, quest] : Quests) {
        // A condition is named by its place in the list, as the reading names it.
        for (size_t index = 0; index < quest.Conditions.size(); ++index) {
            SavedRange::AtLeast(quest.Conditions[index].Value, 0,
                                fmt::format("Quests.Quests[{0}].Conditions[{1}].Value", id, index));
        }
    }
}

} // namespace services
