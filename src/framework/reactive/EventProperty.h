#pragma once

#include "framework/Prelude.h"

namespace framework {

/// A value that tells its subscribers each time it is published, changed or not.
template <class T>
class EventProperty {
public:
    const T& Value() const { return _value; }

    void Call(T value) {
        _value = std::move(value);
        OnValueChanged.Invoke(_value);
    }

    Event<T> OnValueChanged;

private:
    T _value{};
};

} // namespace framework
