#pragma once

#include "engine/assets/Markup.h"
#include "engine/core/Color.h"

#include <map>
#include <optional>

namespace engine {

/// The named colours, layers and styles of every file under "Styles", and the templates under "Templates".
class Theme {
public:
    Theme();

    static const Theme& Current();

    std::optional<Color> FindColor(std::string_view name) const;
    /// Throws for an unknown name.
    Color GetColor(std::string_view name) const;
    int GetLayer(std::string_view name) const;
    const Element* FindStyle(std::string_view name) const;
    /// By file name alone, whichever folder under "Templates" holds it.
    const Element* FindTemplate(std::string_view name) const;

private:
    void Define(const Element& definition);

    std::map<std::string, Color, std::less<>> _colors;
    std::map<std::string, int, std::less<>> _layers;
    std::map<std::string, Element, std::less<>> _styles;
    std::map<std::string, std::string, std::less<>> _templatePaths;
    mutable std::map<std::string, Element> _templates;
};

} // namespace engine
