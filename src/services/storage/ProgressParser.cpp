#include "services/storage/ProgressParser.h"

#include "battle/frame/tables/LevelsConfig.h"
#include "data/config/JsonUtils.h"
#include "framework/time/ITimeService.h"
#include "meta/collection/castle/CastleConfig.h"
#include "meta/collection/champions/ChampionsConfig.h"
#include "services/progress/PlayerProgress.h"

namespace services {

std::unique_ptr<PlayerProgress> ProgressParser::Parse(const StoredValues& values, const std::string& key) const {
    std::unique_ptr<PlayerProgress> progress = TryParse(values.GetOr(key));
    if (!progress)
        Fail(DamagedText);
    return progress;
}

std::unique_ptr<PlayerProgress> ProgressParser::TryParse(const std::string& text) const {
    std::optional<PlayerProgress> read = FromJson(text);
    if (!read)
        return nullptr;
    auto progress = std::make_unique<PlayerProgress>(std::move(*read));
    Repair(*progress);
    return progress;
}

std::optional<PlayerProgress> ProgressParser::FromJson(const std::string& text) {
    if (text.empty())
        return PlayerProgress{};
    return data::JsonUtils::ToDeserialized<PlayerProgress>(text);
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
