#pragma once

#include "engine/core/Error.h"

#include <concepts>
#include <memory>

namespace engine::ecs {

/// A record held by a component. Made from a value it owns a copy; made from a pointer it shares the record.
/// Either way the holder needs no more than a forward declaration of `T`.
template <class T>
class Shared {
public:
    Shared() = default;

    template <class U>
        requires std::convertible_to<U*, T*>
    Shared(std::shared_ptr<U> record) : _record(std::move(record)) {}

    template <class U>
        requires std::same_as<std::remove_cvref_t<U>, std::remove_const_t<T>>
    Shared(U&& record) : _record(std::make_shared<T>(std::forward<U>(record))) {}

    T& operator*() const {
        if (!_record)
            FailWith("A component holds a null record", {});
        return *_record;
    }
    T* operator->() const { return std::addressof(**this); }
    const std::shared_ptr<T>& Pointer() const { return _record; }

private:
    std::shared_ptr<T> _record;
};

} // namespace engine::ecs
