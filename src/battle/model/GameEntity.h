#pragma once

#include "battle/model/GameMatcher.h"
#include "battle/model/PhysicObject.h"
#include "battle/model/ValueTypes.h"
#include "engine/core/Color.h"
#include "engine/core/DateTime.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/Shared.h"

namespace battle {

/// An entity of the battle world, with accessors for every component in `Components.inc`.
///
/// A flag `Dead` has `IsDead()` and `SetDead(value = true)`. Any other component, say `Speed`, has `Speed()`, which
/// throws when it is absent, `HasSpeed()`, `AddSpeed(value)`, `ReplaceSpeed(value)` and `RemoveSpeed()`; records and
/// views also have `...Handle()`, to share or keep what they hold. Changes return the entity, so they chain.
///
/// Accessors hide the types they are named after, which is why types are qualified in here.
class GameEntity final : public engine::ecs::Entity {
public:
    GameEntity();
    ~GameEntity() override;

#define CHANGERS(Name, Stored)                                                                                         \
    bool Has##Name() const { return HAS(Name); }                                                                       \
    GameEntity& Add##Name(const Stored& value);                                                                        \
    GameEntity& Replace##Name(const Stored& value);                                                                    \
    GameEntity& Remove##Name();
// Spelled out rather than calling `Has`, because whole battles are played in unoptimised builds.
#define HAS(Name) ((_components.Words[GameComponent::Name / 64] >> GameComponent::Name % 64 & 1) != 0)
#define CHECKED(Name) (HAS(Name) ? void() : FailAbsent(GameComponent::Name), _values.Name)

#define FLAG(Name)                                                                                                     \
    bool Is##Name() const { return HAS(Name); }                                                                        \
    GameEntity& Set##Name(bool value = true) {                                                                         \
        SetPresent(GameComponent::Name, value);                                                                        \
        return *this;                                                                                                  \
    }
#define VALUE(Name, Type)                                                                                              \
    const Type& Name() const { return CHECKED(Name); }                                                                 \
    CHANGERS(Name, Type)
#define LIST(Name, Element)                                                                                            \
    std::vector<Element>& Name() { return CHECKED(Name); }                                                             \
    VALUE(Name, std::vector<Element>)
#define HANDLE(Name, Type, Holder)                                                                                     \
    Type& Name() const;                                                                                                \
    const Holder& Name##Handle() const { return CHECKED(Name); }                                                       \
    CHANGERS(Name, Holder)
#include "battle/model/Components.inc"

#undef CHANGERS
#undef HAS
#undef CHECKED

    /// The records and handles, which a destroyed entity lets go of. Other values wait for the slot's next value.
    static const engine::ecs::ComponentSet& HoldingComponents();

    /// For systems that are told which flag they work on.
    GameEntity& SetFlag(GameComponent flag, bool value = true);

    /// Short for `PhysicObject().Position()`.
    engine::Vector3 Position() const;

    /// For example "Enemy Id:17(Id, View, Enemy)(*2)": what it is, its components and its number of owners.
    std::string ToString() const override;
    std::string EntityName() const;

private:
    struct Values {
#define FLAG(Name)
#define VALUE(Name, Type) Type Name;
#define LIST(Name, Element) std::vector<Element> Name;
#define HANDLE(Name, Type, Holder) Holder Name;
#include "battle/model/Components.inc"
    };

    void ResetValue(int component) override;

    Values _values;
};

} // namespace battle
