/*
 * Each execution turns the remaining cooldown of a champion's attack ability into the fill of that
 * champion's bar. The ability is an entity of its own and reaches the champion through its
 * producer id.
 */
#include "battle/frame/hud/CooldownBarsFeature.h"

#include "battle/frame/views/CooldownBar.h"
#include "framework/systems/SystemFactory.h"

namespace battle {

namespace {

class UpdateCooldownBarsSystem final : public IExecuteSystem {
public:
    INJECT(UpdateCooldownBarsSystem(GameContext& game))
        : _game(game),
          _attacks(game.GetGroup(GameMatcher::AllOf(GameMatcher::ChampionAttackAbility, GameMatcher::ProducerId,
                                                    GameMatcher::Cooldown, GameMatcher::CooldownLeft))) {}

    void Execute() override {
        for (const GameEntity& attack : _attacks) {
            const GameEntity* champion = _game.GetEntityWithId(attack.ProducerId());
            // Abilities whose producer is gone or has no ready bar are passed over, and the test
            // for a positive cooldown prevents a division by zero. With a cooldown of 2 and 0.5
            // left, the bar gets 0.75.
            if (champion && champion->HasCooldownBar() && champion->CooldownBar().IsInitialized() &&
                attack.Cooldown() > 0)
                champion->CooldownBar().SetValue((attack.Cooldown() - attack.CooldownLeft()) / attack.Cooldown());
        }
    }

private:
    GameContext& _game;
    Group _attacks;
};

} // namespace

CooldownBarsFeature::CooldownBarsFeature(ISystemFactory& systems) {
    AddSystems<UpdateCooldownBarsSystem>(systems);
}

} // namespace battle
