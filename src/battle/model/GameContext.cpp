/*
 * Builds the indices of the battle world and answers its lookups from them. Each index pairs a
 * matcher, which decides the entities it files, with a key function that reads an id and sometimes
 * a kind from the entity. The public getters build the same key from their arguments and wrap what
 * the index finds in a Group. New entities start with just an id, and join the other indices as
 * they gain the matching components.
 */
#include "battle/model/GameContext.h"

#include "data/ids/IdentifierService.h"
#include "engine/core/Hooks.h"
#include "engine/ecs/EntityIndex.h"

namespace battle {

namespace {

using engine::ecs::Entity;
using engine::ecs::EntityIndex;

/// The key made of an id and, for a composite index, of a kind.
template <auto Id, auto... Kind>
EntityIndex::Key KeyOf(const Entity& filed) {
    // The cast holds because this context is a ContextOf GameEntity.
    const auto& entity = static_cast<const GameEntity&>(filed);
    // The id comes first and the kind second, as in Lookup: target 7 with a stat numbered 3 is
    // filed under MakeKey(7, 3). The accessors throw on an absent component, so an index's matcher
    // must require every component that its key reads.
    return EntityIndex::MakeKey((entity.*Id)(), static_cast<int>((entity.*Kind)())...);
}

template <class... Kind>
Group Lookup(EntityIndex& index, int id, Kind... kind) {
    return Group(index.Find(EntityIndex::MakeKey(id, static_cast<int>(kind)...)));
}

} // namespace

// Kept out of the header, so adding an index does not change the layout of GameContext.
struct GameContext::Indices {
    explicit Indices(GameContext& game) : Game(game) {}

    template <auto Link>
    EntityIndex ByLink(GameComponent link, EntityIndex::Kind kind = EntityIndex::Kind::Multiple) {
        // The link serves three times: as the index's name, as its matcher and, through its
        // accessor, as its key.
        return {Game, std::string(Game.ComponentName(link)), link, KeyOf<Link>, kind};
    }

    EntityIndex ByTargetAndStat(std::string name, GameComponent kind) {
        // Three components are required: two feed the key, and the third separates, say, additive
        // changes from multiplicative ones that have the same target and stat.
        return {Game, std::move(name), GameMatcher::AllOf(GameMatcher::StatsChange, GameMatcher::TargetId, kind),
                KeyOf<&GameEntity::TargetId, &GameEntity::StatsChange>};
    }

    // Must stay above the indices: members are initialized in declaration order, and each index is
    // built from this reference.
    GameContext& Game;

    // The one Primary index, since GetEntityWithId expects a single entity per id. The other links
    // may be shared by many entities.
    EntityIndex Id = ByLink<&GameEntity::Id>(GameMatcher::Id, EntityIndex::Kind::Primary);
    EntityIndex AbilityCastId = ByLink<&GameEntity::AbilityCastId>(GameMatcher::AbilityCastId);
    EntityIndex AbilityProducerId = ByLink<&GameEntity::AbilityProducerId>(GameMatcher::AbilityProducerId);
    EntityIndex ApplierProducerLink = ByLink<&GameEntity::ApplierProducerLink>(GameMatcher::ApplierProducerLink);
    EntityIndex ApplierStatusLink = ByLink<&GameEntity::ApplierStatusLink>(GameMatcher::ApplierStatusLink);
    EntityIndex ProducerId = ByLink<&GameEntity::ProducerId>(GameMatcher::ProducerId);
    EntityIndex StatProducerId = ByLink<&GameEntity::StatProducerId>(GameMatcher::StatProducerId);
    EntityIndex ZoneProducerId = ByLink<&GameEntity::ZoneProducerId>(GameMatcher::ZoneProducerId);

    EntityIndex MaxStatChanges = ByTargetAndStat("MaxStatChanges", GameMatcher::MaxStats);
    EntityIndex AdditiveStatChanges = ByTargetAndStat("AdditiveStatChanges", GameMatcher::AdditiveStats);
    EntityIndex ComplexStatChanges = ByTargetAndStat("ComplexStatChanges", GameMatcher::ComplexStats);
    EntityIndex MultiplicativeStatChanges =
        ByTargetAndStat("MultiplicativeStatChanges", GameMatcher::MultiplicativeStats);

    EntityIndex ProducerAbilities{Game, "ProducerAbilities",
                                  GameMatcher::AllOf(GameMatcher::AbilityType, GameMatcher::ProducerId),
                                  KeyOf<&GameEntity::ProducerId, &GameEntity::AbilityType>};
    // A status that lacks Duration or TimeLeft is not filed here, although its key needs neither.
    EntityIndex StatusesOfType{Game, "StatusesOfType",
                               GameMatcher::AllOf(GameMatcher::StatusTypeId, GameMatcher::TargetId, GameMatcher::Status,
                                                  GameMatcher::Duration, GameMatcher::TimeLeft),
                               KeyOf<&GameEntity::TargetId, &GameEntity::StatusTypeId>};
};

GameContext::GameContext()
    : ContextOf(GameComponentsLookup::ComponentNames(), GameEntity::HoldingComponents()),
      _indices(std::make_unique<Indices>(*this)) {}

// Defined here, where Indices is a complete type, because the unique_ptr must be able to delete
// it.
GameContext::~GameContext() = default;

GameEntity* GameContext::GetEntityWithId(int id) const {
    // A null result passes through the cast unchanged.
    return static_cast<GameEntity*>(_indices->Id.FindSingle(EntityIndex::MakeKey(id)));
}

Group GameContext::GetEntitiesWithAbilityCastId(int id) const {
    return Lookup(_indices->AbilityCastId, id);
}

Group GameContext::GetEntitiesWithAbilityProducerId(int id) const {
    return Lookup(_indices->AbilityProducerId, id);
}

Group GameContext::GetEntitiesWithApplierProducerLink(int id) const {
    return Lookup(_indices->ApplierProducerLink, id);
}

Group GameContext::GetEntitiesWithApplierStatusLink(int id) const {
    return Lookup(_indices->ApplierStatusLink, id);
}

Group GameContext::GetEntitiesWithProducerId(int id) const {
    return Lookup(_indices->ProducerId, id);
}

Group GameContext::GetEntitiesWithStatProducerId(int id) const {
    return Lookup(_indices->StatProducerId, id);
}

Group GameContext::GetEntitiesWithZoneProducerId(int id) const {
    return Lookup(_indices->ZoneProducerId, id);
}

Group GameContext::MaxTargetStatChanges(Stats stat, int targetId) const {
    // Callers give the stat first, but the key starts with the target, so the arguments swap
    // places here and in the similar getters below.
    return Lookup(_indices->MaxStatChanges, targetId, stat);
}

Group GameContext::AdditiveTargetStatChanges(Stats stat, int targetId) const {
    return Lookup(_indices->AdditiveStatChanges, targetId, stat);
}

Group GameContext::ComplexTargetStatChanges(Stats stat, int targetId) const {
    return Lookup(_indices->ComplexStatChanges, targetId, stat);
}

Group GameContext::MultiplicativeTargetStatChanges(Stats stat, int targetId) const {
    return Lookup(_indices->MultiplicativeStatChanges, targetId, stat);
}

Group GameContext::ProducerAbilities(AbilityType ability, int producerId) const {
    return Lookup(_indices->ProducerAbilities, producerId, ability);
}

Group GameContext::TargetStatusesOfType(StatusTypeId statusTypeId, int targetId) const {
    return Lookup(_indices->StatusesOfType, targetId, statusTypeId);
}

Contexts& Contexts::SharedInstance() {
    return engine::Local<Contexts>();
}

GameEntity& CreateGameEntity::Empty() {
    const int id = engine::Hooks::Get<data::IIdentifierService>().Next();
    // AddId is what makes the entity findable through GetEntityWithId.
    return Contexts::SharedInstance().Game.CreateEntity().AddId(id);
}

} // namespace battle
