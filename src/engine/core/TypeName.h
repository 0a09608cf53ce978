#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// The readable name with namespaces, such as "ui::WindowManager".
const std::string& FullTypeName(const std::type_info& type);

/// The name without namespaces, such as "WindowManager".
const std::string& ShortTypeName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
    return ShortTypeName(typeid(T));
}

} // namespace engine
