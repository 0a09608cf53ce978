#include "services/storage/ProgressParser.h"

#include "battle/frame/tables/LevelsConfig.h"
#include "data/config/JsonUtils.h"
#include "framework/time/ITimeService.h"
#include "meta/collection/castle/CastleConfig.h"
#include "meta/collection/champions/ChampionsConfig.h"
#include "services/progress/PlayerProgress.h"

namespace services {

std::unique_ptr<PlayerProgress> ProgressParser::Parse(const StoredValues& values, const std::string& key) const {
    auto progress = std::make_unique<PlayerProgress>(FromJson(values.GetOr(key)));
    Repair(*progress);
    return progress;
}

PlayerProgress ProgressParser::FromJson(const std::string& text) {
    if (text.empty())
        return {};
    if (std::optional<PlayerProgress> progress = data::JsonUtils::ToDeserialized<PlayerProgress>(text))
        return std::move(*progress);
    Fail("The saved progress is damaged and cannot be read. It has been left untouched.");
}

void ProgressParser::Repair(PlayerProgress& progress) const {
    progress.Repair(_timeService.UtcNow());

    const auto cap = [](int& level, int highest) { level = std::min(level, highest); };
    cap(progress.Player.CastleLevel, _castleConfig.GetLastKey());
    cap(progress.Player.ArchersLevel, _archersConstants.ArcherUpgradeCost().GetLastKey());
    cap(progress.Battles.BattleLevel, _levelConfig.GetLastKey());

    progress.Champions.Repair([this](int id) {
        const meta::ChampionData* champion = _championsConfig.Find(id);
        return champion && champion->CanBuy ? std::optional(champion->BaseRarity) : std::nullopt;
    });
}

} // namespace services
