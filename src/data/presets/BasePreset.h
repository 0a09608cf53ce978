#pragma once

#include "engine/assets/Resources.h"
#include "framework/Prelude.h"

namespace data {

/// Gives the record `T` one shared instance, read on first use from "Presets/`T`.json" through its `FIELDS`.
/// A preset that lives elsewhere declares its own `GetPath`.
template <class T>
class BasePreset {
public:
    static const T& Instance() {
        std::unique_ptr<T>& instance = Local<Loaded>().Instance;
        if (!instance) {
            auto preset = std::make_unique<T>();
            if (!Resources::TryLoadData(T::GetPath(), *preset))
                Fail("Can't find preset {0} at path {1}", TypeName<T>(), T::GetPath());
            instance = std::move(preset);
        }
        return *instance;
    }

    static std::string GetPath() { return "Presets/" + TypeName<T>(); }

private:
    struct Loaded {
        std::unique_ptr<T> Instance;
    };
};

} // namespace data
