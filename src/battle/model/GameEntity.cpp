/*
 * Generates the storage side of every component accessor from the component list and turns
 * entities into debug text. The list is included several times, each time with macros that pick
 * out what is needed: names, flag marks, changers, resets or the set of handles. Changers check
 * first, store the value in its slot and then commit, while the presence bits in the base class
 * decide whether a slot may be read. Names, flags and slots all follow the same numbering, so a
 * new entry in the list reaches all of them.
 */
#include "battle/model/GameEntity.h"

#include "engine/core/Error.h"
#include "services/analytics/StatisticsService.h"

#include <algorithm>

namespace battle {

namespace {

// Comes from the same list as the GameComponent numbering, so a component's number is its position
// here.
constexpr std::string_view Names[] = {
#define COMPONENT(Name) #Name,
#include "battle/model/Components.inc"
};

// Also indexed by component number. SetFlag uses it to tell flags from components that carry a
// value.
constexpr bool IsFlag[] = {
#define FLAG(Name) true,
#define VALUE(Name, Type) false,
#define LIST(Name, Element) false,
#define HANDLE(Name, Type, Holder) false,
#include "battle/model/Components.inc"
};

/// What an entity is called in its debug text; the first kind it has wins.
constexpr std::pair<GameComponent, std::string_view> Kinds[] = {
    {GameComponent::Ability, "Ability "},
    {GameComponent::AbilityCast, "AbilityCast "},
    {GameComponent::Armament, "Armament "},
    {GameComponent::BattleSkill, "BattleSKill "},
    {GameComponent::Castle, "Castle "},
    {GameComponent::Champion, "Champion "},
    {GameComponent::Enemy, "Enemy "},
    {GameComponent::LevelSpawner, "LevelSpawner "},
    {GameComponent::WaveSpawner, "WaveSpawner "},
    {GameComponent::Status, "Status "},
    {GameComponent::Turret, "Turret "},
};

/// The components whose class is called by the component's name with "Component" after it, because that name is
/// already taken by their value's type. An entity named by its only or first component shows the class.
constexpr GameComponent SuffixedClasses[] = {
    // Views, abilities and casts
    GameComponent::AbilityTakenAnimator,
    GameComponent::FxContainer,
    GameComponent::MovementAnimator,
    GameComponent::PhysicObject,
    GameComponent::ViewObject,
    GameComponent::AbilityName,
    GameComponent::AbilityStats,
    GameComponent::AbilityType,
    GameComponent::ArmamentType,
    GameComponent::CritSetup,
    GameComponent::DamageViewData,
    GameComponent::FullAreaSetup,
    GameComponent::HitAreaSetup,
    GameComponent::LaserSetup,
    GameComponent::LaserView,
    GameComponent::LightningView,
    GameComponent::PierceSetup,
    GameComponent::ProjectileSetup,
    GameComponent::SummonSetup,
    GameComponent::TeslaSetup,
    GameComponent::TurretSetup,
    // Actors, battle points, effects and elements
    GameComponent::AttackAnimator,
    GameComponent::SkillAnimator,
    GameComponent::TapBullet,
    GameComponent::BattlePointsProgressData,
    GameComponent::EffectGroup,
    GameComponent::JumpData,
    GameComponent::ElementView,
    // Castle, champions, enemies and spawning
    GameComponent::CastleAnimator,
    GameComponent::BughaiSkillData,
    GameComponent::BughaiSkillView,
    GameComponent::ChampionAnimator,
    GameComponent::ChampionStats,
    GameComponent::UnitRarity,
    GameComponent::CharacterAnimator,
    GameComponent::LevelSpawnData,
    GameComponent::WaveSpawnData,
    GameComponent::EnemyStats,
    GameComponent::ColorChanger,
    GameComponent::ManaView,
    // Movement, statuses, summons, turrets and the interface
    GameComponent::TrajectoryData,
    GameComponent::StatusTypeId,
    GameComponent::SummonAllyStats,
    GameComponent::SummonUnitType,
    GameComponent::TurretStats,
    GameComponent::BattlePointsBarView,
    GameComponent::WaveBarView,
    GameComponent::CardsAppliedView,
    GameComponent::SpeedButton,
    GameComponent::CooldownBar,
};

// Gives "AbilityNameComponent" for AbilityName but plain "Enemy" for Enemy. The number indexes
// Names unchecked, so callers must pass a real component and not the -1 that they use for none.
std::string ClassName(int component) {
    const std::string_view name = Names[component];
    const bool isSuffixed = std::ranges::find(SuffixedClasses, component) != std::end(SuffixedClasses);
    return isSuffixed ? std::string(name) + "Component" : std::string(name);
}

// The views point into the static Names table, so they outlive the entity they were taken from.
std::vector<std::string_view> NamesOf(const engine::ecs::ComponentSet& components) {
    std::vector<std::string_view> names;
    components.ForEach([&](int component) { names.push_back(Names[component]); });
    return names;
}

// Plain copy for single values and handles; a vector picks the more specialized overload below.
template <class T>
void Store(T& slot, const T& value) {
    slot = value;
}

/// A list keeps at least the room that it was given, so that a list made ready for a crowd stays ready.
template <class T>
void Store(std::vector<T>& slot, const std::vector<T>& value) {
    // Copying a vector carries over its elements but need not carry over its spare room. A list
    // with 2 elements and capacity 64 therefore leaves the slot with room for at least 64.
    // Reserving never shrinks, so a roomier slot keeps what it has.
    slot.reserve(value.capacity());
    slot = value;
}

} // namespace

std::span<const std::string_view> GameComponentsLookup::ComponentNames() {
    return Names;
}

// The parentheses value-initialize the struct, so plain numbers start at zero instead of being
// indeterminate.
GameEntity::GameEntity() : _values() {}
GameEntity::~GameEntity() = default;

// The order inside Add and Replace matters. The check runs before the slot is written, so a check
// that throws leaves the old value in place. The commit runs after it, so whatever reacts to the
// change finds the new value. Remove leaves the slot to the base class, and each changer returns
// the entity for chaining.
#define CHANGERS(Name, Stored)                                                                                         \
    GameEntity& GameEntity::Add##Name(const Stored& value) {                                                           \
        CheckCanAdd(GameComponent::Name);                                                                              \
        Store(_values.Name, value);                                                                                    \
        CommitAdded(GameComponent::Name);                                                                              \
        return *this;                                                                                                  \
    }                                                                                                                  \
    GameEntity& GameEntity::Replace##Name(const Stored& value) {                                                       \
        CheckCanReplace(GameComponent::Name);                                                                          \
        Store(_values.Name, value);                                                                                    \
        Commit(GameComponent::Name);                                                                                   \
        return *this;                                                                                                  \
    }                                                                                                                  \
    GameEntity& GameEntity::Remove##Name() {                                                                           \
        Remove(GameComponent::Name);                                                                                   \
        return *this;                                                                                                  \
    }
// Flags have no slot, and their setters are complete in the header, so they generate nothing here.
#define FLAG(Name)
#define VALUE(Name, Type) CHANGERS(Name, Type)
#define LIST(Name, Element) CHANGERS(Name, std::vector<Element>)
// The reference accessor goes through the handle accessor, which throws when the component is
// absent, before it dereferences the holder.
#define HANDLE(Name, Type, Holder)                                                                                     \
    Type& GameEntity::Name() const {                                                                                   \
        return *Name##Handle();                                                                                        \
    }                                                                                                                  \
    CHANGERS(Name, Holder)
#include "battle/model/Components.inc"
#undef CHANGERS

// Texts and lists stay as they are, so that the slot's next value finds their memory ready.
void GameEntity::ResetValue(int component) {
    // Only handles produce a case. Assigning an empty holder drops this entity's hold on the
    // object, which could otherwise be kept alive by a component that is already gone.
    switch (component) {
#define FLAG(Name)
#define VALUE(Name, Type)
#define LIST(Name, Element)
#define HANDLE(Name, Type, Holder)                                                                                     \
    case GameComponent::Name: _values.Name = {}; break;
#include "battle/model/Components.inc"
    // Flags, values and lists end up here. An old value left in a slot cannot be read through the
    // accessors, because they test the presence bit first.
    default: break;
    }
}

// Built once, on the first call, and then shared by all entities. It picks the same HANDLE entries
// as ResetValue, so the two must change together if another sort of component ever needs
// releasing.
const engine::ecs::ComponentSet& GameEntity::HoldingComponents() {
    static const engine::ecs::ComponentSet holding = [] {
        engine::ecs::ComponentSet components;
#define FLAG(Name)
#define VALUE(Name, Type)
#define LIST(Name, Element)
#define HANDLE(Name, Type, Holder) components.Insert(GameComponent::Name);
#include "battle/model/Components.inc"
        return components;
    }();
    return holding;
}

GameEntity& GameEntity::SetFlag(GameComponent flag, bool value) {
    // The range is tested first, because TotalComponents is one past the end of IsFlag. A
    // component with a value is refused, since setting its bit alone would expose a slot that
    // nobody filled.
    if (flag >= GameComponent::TotalComponents || !IsFlag[flag])
        engine::Fail("Component {0} is not a flag", static_cast<int>(flag));
    SetPresent(flag, value);
    return *this;
}

engine::Vector3 GameEntity::Position() const {
    // Throws, like any accessor, when the entity has no PhysicObject.
    return PhysicObject().Position();
}

// Kinds are tried only when there is more than one component. Id 17 with Enemy gives "Enemy
// Id:17", while a lone Enemy gives its class name, "Enemy". Several components without a known
// kind fall back to the first one's class, and an empty entity gives an empty string.
std::string GameEntity::EntityName() const {
    // Stays -1 when there are no components, which the last line turns into an empty text.
    int first = -1;
    int count = 0;
    Components().ForEach([&](int component) {
        if (count++ == 0)
            first = component;
    });
    if (count > 1)
        for (const auto& [kind, prefix] : Kinds)
            if (Has(kind))
                return HasId() ? fmt::format("{0}Id:{1}", prefix, Id()) : std::string(prefix);
    // Reached by a single component, by none, or when no kind matched.
    return first < 0 ? std::string() : ClassName(first);
}

std::string GameEntity::ToString() const {
    const std::vector<std::string_view> names = NamesOf(Components());
    // Leaving early here also guarantees that the fallback below finds a component, so ClassName
    // never receives -1.
    if (names.empty())
        return "No components";
    std::string name;
    try {
        name = EntityName();
    } catch (const std::exception& failure) {
        // Debug text must never fail: the first component's class stands in for the name.
        services::StatisticsService::ReportError("[GameEntity]", failure);
        int first = -1;
        // ForEach visits every component, so the first number found is kept and later ones are
        // passed over.
        Components().ForEach([&](int component) { first = first < 0 ? component : first; });
        name = ClassName(first);
    }
    return fmt::format("{0}({1})(*{2})", name, fmt::join(names, ", "), RetainCount());
}

} // namespace battle
