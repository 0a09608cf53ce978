/*
 * Registers the config tables and the loader that fills them. A table that goes through
 * RegisterConfig gets two entries: its own class, for the code that reads it, and
 * data::IConfigParser, for the loader. The order of those calls is the order of loading, so it is
 * part of the behaviour and not a matter of layout. Two further tables are registered by class
 * alone and stay out of that order.
 */
#include "app/modules/ConfigModuleInitializer.h"

#include "battle/effects/buffs/BuffsConfig.h"
#include "battle/frame/tables/AbilitiesConfig.h"
#include "battle/frame/tables/AlliesConfig.h"
#include "battle/frame/tables/EffectsConfig.h"
#include "battle/frame/tables/LevelsConfig.h"
#include "battle/frame/tables/MonstersConfig.h"
#include "battle/frame/tables/StatusesConfig.h"
#include "battle/frame/tables/TablePaths.h"
#include "battle/frame/tables/TapClickerConfig.h"
#include "battle/frame/tables/ZonesConfig.h"
#include "battle/session/cards/BattleCardData.h"
#include "battle/session/combinations/CombinationsConfig.h"
#include "battle/session/skills/BattleSkillsConfig.h"
#include "battle/session/testing/TestLevelsConfig.h"
#include "battle/units/traps/TrapsConfig.h"
#include "battle/units/turrets/TurretsConfig.h"
#include "data/config/ConfigsLoader.h"
#include "data/config/PartLinearsConfig.h"
#include "data/constants/CommonConstantsConfig.h"
#include "data/localization/LocalizationsConfig.h"
#include "data/unlocks/UnlocksFactory.h"
#include "meta/collection/castle/CastleConfig.h"
#include "meta/collection/champions/ChampionsConfig.h"
#include "meta/collection/city/BuildingsConfig.h"
#include "meta/collection/runes/RuneStoneBuffsConfig.h"
#include "meta/collection/slots/SlotsConfig.h"
#include "meta/collection/summons/SummonsConfig.h"
#include "meta/collection/units/UnitRaritiesConfig.h"
#include "meta/progression/battlepass/BattlePassStepsConfig.h"
#include "meta/progression/daily/NoviceRewardsService.h"
#include "meta/progression/quests/QuestsConfig.h"
#include "meta/progression/roadmap/RoadMapStepsConfig.h"
#include "meta/shop/lots/BankLotsConfig.h"
#include "meta/shop/offers/OfferConfigs.h"
#include "meta/shop/promotions/PromoActionsConfig.h"
#include "meta/shop/purchases/InAppLotsConfig.h"
#include "meta/shop/recharge/RechargesConfig.h"
#include "services/audio/SoundData.h"
#include "ui/popups/PushWindowPrioritiesConfig.h"
#include "ui/tutorial/TutorialsConfig.h"

namespace app {

// The table must implement data::IConfigParser. For LevelsConfig the call makes the entries
// LevelsConfig and IConfigParser, and both have to lead to one object: what the loader fills
// through the second is of use only if readers get it through the first. The template is defined
// in this source file, so calls for new tables belong here too.
template <class Table>
void ConfigModuleInitializer::RegisterConfig() {
    Register<Table>();
    // Each call uses this same key, so the entries have to add up to a list and not replace one
    // another.
    Register<data::IConfigParser, Table>();
}

// A new table needs one RegisterConfig line, put after the tables that it looks into while it is
// parsed.
void ConfigModuleInitializer::Initialize() {
    Register<data::UnlocksFactory>();
    Register<data::ConfigsLoader>();
    // Its place among these lines has no effect on the load order, since its tables do not join
    // the loader's list.
    RegisterConfigsForManualLoading();

    // The tables load in this order.

    // Waves, levels and those who fight in them
    RegisterConfig<battle::WavePatternsConfig>();
    // Loads after the wave patterns and before the monsters. While levels are parsed, the patterns
    // can be looked up but the monsters cannot yet.
    RegisterConfig<battle::LevelsConfig>();
    RegisterConfig<battle::MonstersConfig>();
    RegisterConfig<battle::TrapsConfig>();
    RegisterConfig<battle::AlliesConfig>();

    // Constants
    RegisterConfig<data::CommonConstantsConfig>();

    // The castle, its slots and the units that the player collects
    RegisterConfig<meta::ArcherConstantsConfig>();
    // UpgradeDataService takes the castle's prices from this table, and the archers' prices and
    // attack from the one above.
    RegisterConfig<meta::CastleConfig>();
    RegisterConfig<meta::SlotsConfig>();
    RegisterConfig<meta::UnitRaritiesConfig>();
    RegisterConfig<meta::ChampionsConfig>();
    // The groups follow the load order and not the namespaces: this battle table and the next load
    // among the meta ones.
    RegisterConfig<battle::BattleSkillsConfig>();
    RegisterConfig<battle::TurretsConfig>();

    // Zones, sounds, buildings and test levels
    RegisterConfig<battle::ZonesConfig>();
    RegisterConfig<services::AudioConfig>();
    RegisterConfig<meta::BuildingsConfig>();
    // No condition guards this entry, so the test levels load with the other tables whichever
    // battle module is in use.
    RegisterConfig<battle::TestLevelsConfig>();

    // Abilities, statuses, effects and buffs
    RegisterConfig<battle::AbilitiesConfig>();
    // Statuses, effects and buffs load after the abilities. An ability that names one of them
    // cannot look it up while its own table is parsed.
    RegisterConfig<battle::StatusesConfig>();
    RegisterConfig<battle::EffectsConfig>();
    RegisterConfig<battle::BuffsConfig>();

    // Combinations, battle cards and tapping
    RegisterConfig<battle::CombinationsConfig>();
    RegisterConfig<battle::BattleCardsConfig>();
    RegisterConfig<battle::TapClickerConfig>();

    // Texts, tutorials and pop-ups
    RegisterConfig<data::LocalizationsConfig>();
    RegisterConfig<ui::TutorialsConfig>();
    RegisterConfig<ui::PushWindowPrioritiesConfig>();

    // Lots, offers, promotions and recharges
    RegisterConfig<meta::InAppLotsConfig>();
    RegisterConfig<meta::DailyLotsConfig>();
    RegisterConfig<meta::BankLotsConfig>();
    // Groups come after their lots, here and for the offers below, so a group finds its lots
    // loaded already. Keep each pair in this order.
    RegisterConfig<meta::BankLotGroupsConfig>();
    RegisterConfig<meta::OfferLotsConfig>();
    RegisterConfig<meta::OfferGroupsConfig>();
    RegisterConfig<meta::PromoActionsConfig>();
    RegisterConfig<meta::RechargesConfig>();

    // Summons
    RegisterConfig<meta::SummonsConfig>();

    // Road maps, the battle pass, quests and chests
    RegisterConfig<meta::RoadMapStepsConfig>();
    RegisterConfig<meta::BattlePassStepsConfig>();
    RegisterConfig<meta::QuestsConfig>();
    RegisterConfig<meta::ChestsConfig>();
    // Loads after the quests, so a quest's conditions are not there yet while the quest is parsed.
    RegisterConfig<meta::QuestConditionsConfig>();

    // Rune stones
    RegisterConfig<meta::RuneStoneBuffsConfig>();

    // Daily rewards
    RegisterConfig<meta::DailyRewardsConfig>();

    // Uses Register and not RegisterConfig, so the loader does not get it as a parser.
    Register<battle::TablePaths>();
}

// These two have no IConfigParser entry, so the loader does not receive them in its list. Code
// that needs one has to see to its loading first.
void ConfigModuleInitializer::RegisterConfigsForManualLoading() {
    Register<data::HardLocalizationsConfig>();
    Register<data::PartLinearsConfig>();
}

} // namespace app
