#include "battle/model/GameEntity.h"

#include "engine/core/Error.h"

namespace battle {

namespace {

constexpr std::string_view Names[] = {
#define COMPONENT(Name) #Name,
#include "battle/model/Components.inc"
};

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

std::vector<std::string_view> NamesOf(const engine::ecs::ComponentSet& components) {
    std::vector<std::string_view> names;
    components.ForEach([&](int component) { names.push_back(Names[component]); });
    return names;
}

template <class T>
void Store(T& slot, const T& value) {
    slot = value;
}

/// A list keeps at least the room that it was given, so that a list made ready for a crowd stays ready.
template <class T>
void Store(std::vector<T>& slot, const std::vector<T>& value) {
    slot.reserve(value.capacity());
    slot = value;
}

} // namespace

std::span<const std::string_view> GameComponentsLookup::ComponentNames() {
    return Names;
}

GameEntity::GameEntity() : _values() {}
GameEntity::~GameEntity() = default;

#define CHANGERS(Name, Stored)                                                                                         \
    GameEntity& GameEntity::Add##Name(const Stored& value) {                                                           \
        CheckCanAdd(GameComponent::Name);                                                                              \
        return Replace##Name(value);                                                                                   \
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
#define FLAG(Name)
#define VALUE(Name, Type) CHANGERS(Name, Type)
#define LIST(Name, Element) CHANGERS(Name, std::vector<Element>)
#define HANDLE(Name, Type, Holder)                                                                                     \
    Type& GameEntity::Name() const {                                                                                   \
        return *Name##Handle();                                                                                        \
    }                                                                                                                  \
    CHANGERS(Name, Holder)
#include "battle/model/Components.inc"
#undef CHANGERS

// Texts and lists stay as they are, so that the slot's next value finds their memory ready.
void GameEntity::ResetValue(int component) {
    switch (component) {
#define FLAG(Name)
#define VALUE(Name, Type)
#define LIST(Name, Element)
#define HANDLE(Name, Type, Holder)                                                                                     \
    case GameComponent::Name: _values.Name = {}; break;
#include "battle/model/Components.inc"
    default: break;
    }
}

GameEntity& GameEntity::SetFlag(GameComponent flag, bool value) {
    if (flag >= GameComponent::TotalComponents || !IsFlag[flag])
        engine::Fail("Component {0} is not a flag", static_cast<int>(flag));
    SetPresent(flag, value);
    return *this;
}

engine::Vector3 GameEntity::Position() const {
    return PhysicObject().Position();
}

std::string GameEntity::EntityName() const {
    const std::vector<std::string_view> names = NamesOf(Components());
    if (names.size() > 1)
        for (const auto& [kind, prefix] : Kinds)
            if (Has(kind))
                return HasId() ? fmt::format("{0}Id:{1}", prefix, Id()) : std::string(prefix);
    return names.empty() ? std::string() : std::string(names.front());
}

std::string GameEntity::ToString() const {
    const std::vector<std::string_view> names = NamesOf(Components());
    if (names.empty())
        return "No components";
    return fmt::format("{0}({1})(*{2})", EntityName(), fmt::join(names, ", "), RetainCount());
}

} // namespace battle
