/*
 * Builds the table that ties each main window button to its service. One small function per button
 * fills in a MainButtonFeature with callbacks, and the constructor resolves the services that the
 * function's parameters ask for. The callbacks are evaluated later, whenever the buttons presenter
 * refreshes or handles a click, so they read the services' state at that moment.
 */
#include "app/menu/MainButtonFeatures.h"

#include "app/world/WorldService.h"
#include "framework/di/DiWrapper.h"
#include "meta/collection/bestiary/IEnemyLibraryService.h"
#include "meta/collection/city/IConstructionWindowService.h"
#include "meta/collection/runes/IRuneStonesWindowService.h"
#include "meta/collection/squad/ISquadWindowService.h"
#include "meta/progression/quests/IQuestWindowService.h"
#include "meta/progression/quests/IQuestsService.h"
#include "meta/progression/roadmap/IPremiumRoadmapWindowService.h"
#include "meta/progression/roadmap/IRoadmapWindowService.h"
#include "meta/shop/adrewards/IRewardForAdsService.h"
#include "meta/shop/bank/IBankWindowService.h"
#include "meta/shop/servergifts/ServerRewardsService.h"

namespace app {
namespace {

// The lambdas capture a reference parameter by reference, which binds them to the service itself,
// so they stay valid after this function returns for as long as the service lives. With no
// LockedTextShift, a click opens the window even while the unlock is locked.
MainButtonFeature Squad(meta::ISquadWindowService& squad) {
    return {.Open = [&] { squad.Show(meta::UnitType::Champion); },
            .HasBadge = [&] { return squad.HasChampionToUpgrade(); },
            .BadgeEvent = &squad.Closing,
            .BadgeResource = data::ResourceType::Gold};
}

MainButtonFeature Bank(meta::IBankWindowService& bank) {
    return {.Open = [&] { bank.Show(meta::BankPageType::Offers); },
            .LockedTextShift = 50,
            .HasBadge = [&] { return bank.NeedShowPimp(); },
            .BadgeResource = data::ResourceType::Gem};
}

// Two conditions must hold for the button to show: some reward is still unclaimed, and the
// button's unlock is open.
MainButtonFeature Roadmap(meta::IRoadmapWindowService& roadmap) {
    return {.Open = [&] { roadmap.Show(); },
            .LockedTextShift = -50,
            .IsShown = [&] { return !roadmap.AllRewardsClaimed(); },
            .IsHiddenWhileLocked = true,
            .HasBadge = [&] { return roadmap.HasRewardsToClaim(); }};
}

MainButtonFeature PremiumRoadmap(meta::IPremiumRoadmapWindowService& roadmap) {
    return {.Open = [&] { roadmap.TryShow(); },
            .IsShown = [&] { return roadmap.CanShowButtonOnMain(); },
            .HasBadge = [&] { return roadmap.HasRewardsToClaim(); }};
}

// The window and the badge come from two services; the badge follows the task event, so it can
// change while the menu stays open.
MainButtonFeature Quest(meta::IQuestWindowService& window, meta::IQuestsService& quests) {
    return {.Open = [&] { window.Show(); },
            .HasBadge = [&] { return quests.HasCompletedTask(); },
            .BadgeEvent = &quests.OnTasksStateChanged};
}

MainButtonFeature Build(meta::IConstructionWindowService& construction, WorldService& worlds) {
    return {.Open = [&] { construction.Show(); },
            .IsShown = [&] { return worlds.CurrentWorldType() == WorldType::City; }};
}

// The world is tested first, so outside the castle the reward service is not asked at all. The
// caption is fetched only when the button ends up shown.
MainButtonFeature RewardForAds(meta::IRewardForAdsService& reward, WorldService& worlds) {
    return {.Open = [&] { reward.Show(); },
            .IsShown = [&] { return worlds.CurrentWorldType() == WorldType::Castle && reward.CanShowRewardForAds(); },
            .IsHiddenByLockedShowEntry = true,
            .Caption = [&] { return reward.GetButtonText(); }};
}

// There is no window here: the click claims directly, and the presenter checks the visibility
// again right after it.
MainButtonFeature ServerReward(meta::ServerRewardsService& gifts) {
    return {.Open = [&] { gifts.ClaimRewards(); }, .IsShown = [&] { return gifts.HasRewardsToClaim(); }};
}

MainButtonFeature EnemyLibrary(meta::IEnemyLibraryService& library) {
    return {.Open = [&] { library.Show(); },
            .LockedTextShift = -50,
            .HasBadge = [&] { return library.HasRewardToClaim(); }};
}

// A click on the button of the current world does nothing. Otherwise the change runs on without
// being awaited.
void TryChangeWorldState(WorldService& worlds, WorldType world) {
    if (world != worlds.CurrentWorldType())
        Forget(worlds.ChangeWorld(world, false));
}

// A shift of 0 is not the same as none: it still makes a locked click show the unlock text,
// centred on the button. Castle sets none, so its click goes straight to the switch.
MainButtonFeature City(WorldService& worlds) {
    return {.Open = [&] { TryChangeWorldState(worlds, WorldType::City); }, .LockedTextShift = 0};
}

MainButtonFeature Castle(WorldService& worlds) {
    return {.Open = [&] { TryChangeWorldState(worlds, WorldType::Castle); }};
}

// The only feature here with HasNews, which matters because the window has a single "new" marker
// for all buttons.
MainButtonFeature RuneStones(meta::IRuneStonesWindowService& runes) {
    return {.Open = [&] { runes.Show(); },
            .LockedTextShift = 0,
            .HasBadge = [&] { return runes.HasRunesToMerge(); },
            .HasNews = [&] { return runes.HasNewRunes(); }};
}

} // namespace

MainButtonFeatures::MainButtonFeatures() {
    // The services are there already: the main window is loaded after its environment has created them.
    DependencyResolver& resolver = DiWrapper::Resolver();
    // The service types are deduced from the function's parameter list, so a feature gains a
    // service just by naming it as a reference parameter.
    const auto add = [&]<class... Services>(MainBottomButtonType type, MainButtonFeature (*feature)(Services&...)) {
        // The tuple holds references, so no service is copied on its way into the function.
        std::tuple<Services&...> services{resolver.Get<Services>()...};
        ByButton.Add(type, std::apply(feature, services));
    };
    using Type = MainBottomButtonType;
    // A button type needs an entry here before the presenter can look it up for a click.
    add(Type::Squad, Squad);
    add(Type::Bank, Bank);
    add(Type::Roadmap, Roadmap);
    add(Type::PremiumRoadmap, PremiumRoadmap);
    add(Type::Quest, Quest);
    add(Type::Build, Build);
    add(Type::RewardForAds, RewardForAds);
    add(Type::EnemyLibrary, EnemyLibrary);
    add(Type::City, City);
    add(Type::Castle, Castle);
    add(Type::RuneStones, RuneStones);
    add(Type::ServerReward, ServerReward);
}

} // namespace app
