#pragma once

#include "services/progress/ISaveLoadService.h"
#include "services/progress/sections/BattlesSaveData.h"
#include "services/progress/sections/CollectionSections.h"
#include "services/progress/sections/PlayerSections.h"
#include "services/progress/sections/ProgressionSections.h"
#include "services/progress/sections/ResourcesSaveData.h"
#include "services/progress/sections/ShopSections.h"
#include "services/progress/sections/UnitSections.h"

namespace services {

/// All the lasting state of the player, stored as one JSON document. A section that the document lacks stays new.
struct PlayerProgress {
    /// Completes a new or freshly read progress; `now` is the game clock's time.
    void Repair(DateTime now);
    /// The latest time of something that has happened, of all that the progress holds: a session's start, a restore,
    /// a mining, a purchase and the like. Times that lie ahead by design, such as the end of an offer, are left out.
    std::optional<DateTime> LatestMomentHeld() const;

    PlayerSaveData Player;
    BattlesSaveData Battles;
    ChampionsSaveData Champions;
    BattleSkillsSaveData BattleSkills;
    ResourcesSaveData Resources;
    SettingsSaveData Settings;
    TutorialsSaveData Tutorials;
    PurchasesSaveData Purchases;
    RoadMapsSaveData RoadMaps;
    BattlePassSaveData BattlePass;
    TurretSaveData Turrets;
    CitySaveData City;
    CoreSaveData Core;
    SummonsSaveData Summons;
    QuestsSaveData Quests;
    PromoActionsSaveData PromoActions;
    OffersSaveData Offers;
    RechargesSaveData Recharges;
    DailyLotsSaveData DailyLots;
    RateUsSaveData RateUs;
    TimersSaveData Timers;
    AdsSaveData Ads;
    RuneStoneSaveData RuneStones;
    DailyRewardsSaveData DailyRewards;
    ServerRewardsSaveData ServerRewards;

    FIELDS(Player, Battles, Champions, BattleSkills, Resources, Settings, Tutorials, Purchases, RoadMaps, BattlePass,
           Turrets, City, Core, Summons, Quests, PromoActions, Offers, Recharges, DailyLots, RateUs, Timers, Ads,
           RuneStones, DailyRewards, ServerRewards)
};

} // namespace services

namespace engine {

// Compiled once, because it pulls in the codecs of every section.
DECLARE_CODEC(services::PlayerProgress);

} // namespace engine
