/*
 * Counts battle points toward levels and opens the card choice each time a level is completed. One
 * system creates the counter, a second compares it with its limit and makes a request entity, and
 * a third serves the request by taking off the points, raising the level and showing the cards.
 * The request entity is the only link between the last two. The factory makes both kinds of entity
 * and works out the limits.
 */
#include "battle/session/points/BattlePointsProgressFeature.h"

#include "battle/session/cards/IBattleCardsWindowService.h"
#include "battle/session/points/BattlePointsProgressData.h"
#include "data/constants/CommonConstantsConfig.h"
#include "framework/systems/SystemFactory.h"

namespace battle {

namespace {

class InitializeBattlePointsProgressSystem final : public IInitializeSystem {
public:
    INJECT(InitializeBattlePointsProgressSystem(BattlePointsProgressFactory& factory)) : _factory(factory) {}

    void Initialize() override { _factory.CreateEmptyProgressData(); }

private:
    BattlePointsProgressFactory& _factory;
};

class CheckBattlePointsProgressUpgradeSystem final : public IExecuteSystem {
public:
    INJECT(CheckBattlePointsProgressUpgradeSystem(GameContext& game, BattlePointsProgressFactory& factory))
        : _progresses(game.GetGroup(GameMatcher::BattlePointsProgressData)), _factory(factory) {}

    void Execute() override {
        for (const GameEntity& entity : _progresses) {
            const BattlePointsProgressData& progress = entity.BattlePointsProgressData();
            // Reaching the limit exactly is enough: 10 points of 10 make a request, 9 do not.
            if (progress.CurrentPoints >= progress.MaxPoints)
                _factory.CreateProgressUpgradeRequest();
        }
    }

private:
    Group _progresses;
    BattlePointsProgressFactory& _factory;
};

// Serves upgrade requests. With 25 points, a limit of 10 and level 1, one request leaves 15 points
// at level 2 with the limit of level 2. If 15 still reaches that limit, the next check makes
// another request.
class BattlePointsUpgradeProcessSystem final : public IExecuteSystem {
public:
    INJECT(BattlePointsUpgradeProcessSystem(GameContext& game, BattlePointsProgressFactory& factory,
                                            IBattleCardsWindowService& cardsWindow))
        : _requests(game.GetGroup(GameMatcher::BattlePointsProgressUpgradeRequest)),
          _progresses(game.GetGroup(GameMatcher::BattlePointsProgressData)),
          _factory(factory),
          _cardsWindow(cardsWindow) {}

    void Execute() override {
        for (GameEntity& request : _requests) {
            for (const GameEntity& entity : _progresses) {
                BattlePointsProgressData& progress = entity.BattlePointsProgressData();
                // Subtracts rather than resets, so points above the limit count toward the next
                // level.
                progress.CurrentPoints -= progress.MaxPoints;
                // The level is raised before the lookup, so the limit is that of the new level.
                progress.MaxPoints = _factory.GetMaxPoints(++progress.CurrentLevel);
                _cardsWindow.Show();
            }
            // A request left alive would take the points again at the next Execute.
            request.Destroy();
        }
    }

private:
    Group _requests;
    Group _progresses;
    BattlePointsProgressFactory& _factory;
    IBattleCardsWindowService& _cardsWindow;
};

} // namespace

GameEntity& BattlePointsProgressFactory::CreateEmptyProgressData() const {
    // CurrentPoints stays at its default 0. The limit has to be filled in here, because with the
    // default limit of 0 the check 0 >= 0 would ask for an upgrade at once.
    return CreateGameEntity::Empty()
        .AddActorName("BattlePointsProgressData")
        .AddBattlePointsProgressData(
            BattlePointsProgressData{.MaxPoints = GetMaxPoints(FirstLevelIndex), .CurrentLevel = FirstLevelIndex});
}

GameEntity& BattlePointsProgressFactory::CreateProgressUpgradeRequest() const {
    return CreateGameEntity::Empty().SetBattlePointsProgressUpgradeRequest();
}

int BattlePointsProgressFactory::GetMaxPoints(int level) const {
    return math::SaturateToInt(_constants.BattlePointsPartLinear().GetByLevel(level));
}

BattlePointsProgressFeature::BattlePointsProgressFeature(ISystemFactory& systems) {
    // The check is listed ahead of the processing that uses its requests.
    AddSystems<InitializeBattlePointsProgressSystem, CheckBattlePointsProgressUpgradeSystem,
               BattlePointsUpgradeProcessSystem>(systems);
}

} // namespace battle
