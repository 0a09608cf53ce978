#pragma once

#include "battle/frame/views/EntityBehaviour.h"
#include "battle/model/GameEntity.h"

namespace battle {

/// Lends an entity parts of its view for as long as the two are bound. It sits on the view's own object.
class IEntityComponentRegistrar {
public:
    virtual ~IEntityComponentRegistrar() = default;
    virtual void RegisterComponents() = 0;
    virtual void UnregisterComponents() = 0;
};

class EntityComponentRegistrar : public EntityDependant, public IEntityComponentRegistrar {
protected:
    template <class T>
    static const Ref<T>& Required(const Ref<T>& part) {
        if (!part)
            Fail("Registration error: object is null");
        return part;
    }
};

/// Defines the usual registrar, and makes it known to object trees: it puts the `Type` in its `Field` into the
/// entity's component `Name`. It belongs in a source file, inside the namespace.
#define DEFINE_REGISTRAR(Registrar, Name, Type, Field)                                                                 \
    class Registrar final : public EntityComponentRegistrar {                                                          \
        void RegisterComponents() override {                                                                           \
            Entity().Add##Name(Required(Field));                                                                       \
        }                                                                                                              \
        void UnregisterComponents() override {                                                                         \
            if (Entity().Has##Name())                                                                                  \
                Entity().Remove##Name();                                                                               \
        }                                                                                                              \
        Ref<Type> Field;                                                                                               \
        FIELDS_WITH_BASE(EntityDependant, Field)                                                                       \
    };                                                                                                                 \
    REGISTER_COMPONENT(Registrar)

} // namespace battle
