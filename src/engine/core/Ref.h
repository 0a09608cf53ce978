#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Tracked;

/// Names one life of one `Tracked` object. It stays safe to test after the object is gone.
struct LifeToken {
    uint32_t Slot = 0;
    uint32_t Generation = 0;

    /// The object, or null once its life has ended.
    Tracked* Target() const;
    bool IsSet() const { return Generation != 0; }
    auto operator<=>(const LifeToken&) const = default;
};

namespace detail {

struct LifeSlot {
    Tracked* Object = nullptr;
    uint32_t Generation = 1;
};

/// The first of the slots that tokens name, so that testing a handle is two loads rather than a call. It moves when
/// the table grows; until the first object is made it points at a slot that stands for none.
extern constinit const LifeSlot* LifeSlots;

} // namespace detail

inline Tracked* LifeToken::Target() const {
    const detail::LifeSlot& slot = detail::LifeSlots[Slot];
    return slot.Generation == Generation ? slot.Object : nullptr;
}

/// The base of everything a `Ref` can point at.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    LifeToken Life() const { return _life; }
    bool IsAlive() const { return _life.Target() != nullptr; }

protected:
    /// Makes every `Ref` to this object dead, ahead of the destructor.
    void EndLife();

private:
    LifeToken _life;
};

[[noreturn]] void FailDeadRef(bool wasSet, const std::type_info& pointerType);

/// A checked, non-owning handle: false when empty or when its object was destroyed, and throwing if used then.
/// `T` is a `Tracked` class, or an interface that one implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* object) : _object(object) {
        if (!object)
            return;
        if constexpr (std::is_base_of_v<Tracked, U>)
            _life = object->Life();
        else
            _life = dynamic_cast<const Tracked&>(*object).Life();
    }

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U& object) : Ref(&object) {}

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : _object(other.Get()), _life(other.Life()) {}

    /// The object, or null.
    T* Get() const { return _life.Target() ? _object : nullptr; }
    explicit operator bool() const { return _life.Target() != nullptr; }

    T* operator->() const {
        if (!_life.Target())
            FailDeadRef(_life.IsSet(), typeid(T*));
        return _object;
    }
    T& operator*() const { return *operator->(); }

    LifeToken Life() const { return _life; }
    bool operator==(const Ref& other) const { return _life == other._life; }
    auto operator<=>(const Ref& other) const { return _life <=> other._life; }

private:
    T* _object = nullptr;
    LifeToken _life;
};

/// A `Ref` field that an object tree may leave unbound.
template <class T>
class OptionalRef : public Ref<T> {
public:
    using Ref<T>::Ref;
    OptionalRef() = default;
    OptionalRef(const Ref<T>& other) : Ref<T>(other) {}
};

} // namespace engine
