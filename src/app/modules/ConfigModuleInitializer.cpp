#include "app/modules/ConfigModuleInitializer.h"

#include "data/config/ConfigsLoader.h"
#include "data/config/PartLinearsConfig.h"
#include "data/constants/CommonConstantsConfig.h"
#include "data/localization/LocalizationsConfig.h"
#include "data/unlocks/UnlocksFactory.h"

namespace app {

template <class Table>
void ConfigModuleInitializer::RegisterConfig() {
    Register<Table>();
    Register<data::IConfigParser, Table>();
}

void ConfigModuleInitializer::Initialize() {
    Register<data::UnlocksFactory>();
    Register<data::ConfigsLoader>();
    RegisterConfigsForManualLoading();

    // The tables load in this order.

    // Waves, levels and those who fight in them

    // Constants
    RegisterConfig<data::CommonConstantsConfig>();

    // The castle, its slots and the units that the player collects

    // Zones, sounds, buildings and test levels

    // Abilities, statuses, effects and buffs

    // Combinations, battle cards and tapping

    // Texts, tutorials and pop-ups
    RegisterConfig<data::LocalizationsConfig>();

    // Lots, offers, promotions and recharges

    // Summons

    // Road maps, the battle pass, quests and chests

    // Rune stones

    // Daily rewards
}

void ConfigModuleInitializer::RegisterConfigsForManualLoading() {
    Register<data::HardLocalizationsConfig>();
    Register<data::PartLinearsConfig>();
}

} // namespace app
