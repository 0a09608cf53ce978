#pragma once

#include "engine/canvas/Dropdown.h"
#include "engine/canvas/TextField.h"
#include "framework/Prelude.h"

namespace app {

/// None unless the whole text is a number that fits.
inline std::optional<int> ReadInt(const TextField& field) {
    const std::optional<int64_t> number = strings::ParseInteger(field.Text());
    return number && std::in_range<int>(*number) ? std::optional(static_cast<int>(*number)) : std::nullopt;
}

/// Offers these members of an enumeration by their names.
template <class E>
void SetChoices(Dropdown& dropdown, const std::vector<E>& values) {
    std::vector<DropdownOption> options;
    for (const E value : values)
        options.push_back({EnumName(value), {}});
    dropdown.SetOptions(std::move(options));
}

template <class E>
E ReadChoice(const Dropdown& dropdown) {
    return EnumFromName<E>(dropdown.Caption()).value();
}

} // namespace app
