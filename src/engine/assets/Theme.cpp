/*
 * Collects named colours, layers, styles and templates from the asset files and answers lookups by
 * name. The constructor reads the style files at once through Define, but only indexes the
 * template files; FindTemplate loads a template when it is first asked for. Names are unique
 * within their kind, and a duplicate throws.
 */
#include "engine/assets/Theme.h"

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Strings.h"

namespace engine {

Theme::Theme() {
    for (const std::string& path : Resources::List("Styles", ".xml")) {
        for (const Element& definition : Element::Load(path).Children)
            Define(definition);
    }
    for (const std::string& path : Resources::List("Templates", ".xml")) {
        // "Templates/Buttons/Close" is entered as "Close", so the folders do not keep two files of
        // one name apart.
        if (!_templatePaths.emplace(path.substr(path.rfind('/') + 1), path).second)
            Fail("{0}.xml: another template has the same name", path);
    }
}

const Theme& Theme::Current() {
    return Local<Theme>();
}

void Theme::Define(const Element& definition) {
    const std::string name = definition.Get("name");
    // Both readings of the value are tried whatever the tag is. A Color or Layer whose value does
    // not parse matches no branch below and ends in the error there.
    const auto color = Color::FromHex(definition.Get("value"));
    const auto layer = strings::ParseInteger(definition.Get("value"));
    bool isNew = false;
    if (definition.Tag == "Color" && color)
        isNew = _colors.emplace(name, *color).second;
    else if (definition.Tag == "Layer" && layer)
        isNew = _layers.emplace(name, math::SaturateToInt(*layer)).second;
    else if (definition.Tag == "Style")
        isNew = _styles.emplace(name, definition).second;
    else
        Fail("{0}: expected a Style, or a Color or Layer with its value", definition.Where);
    if (!isNew)
        Fail("{0}: '{1}' is defined twice", definition.Where, name);
}

std::optional<Color> Theme::FindColor(std::string_view name) const {
    const auto found = _colors.find(name);
    return found != _colors.end() ? std::optional(found->second) : std::nullopt;
}

Color Theme::GetColor(std::string_view name) const {
    if (const auto color = FindColor(name))
        return *color;
    Fail("unknown colour '{0}'", name);
}

int Theme::GetLayer(std::string_view name) const {
    if (const auto found = _layers.find(name); found != _layers.end())
        return found->second;
    Fail("unknown layer '{0}'", name);
}

const Element* Theme::FindStyle(std::string_view name) const {
    const auto found = _styles.find(name);
    return found != _styles.end() ? &found->second : nullptr;
}

const Element* Theme::FindTemplate(std::string_view name) const {
    const auto path = _templatePaths.find(name);
    if (path == _templatePaths.end())
        return nullptr;
    // Loaded templates are kept in a mutable map so that this can stay const. Adding to a std::map
    // does not move its other elements, so pointers returned earlier stay valid while nested
    // templates load.
    if (!_templates.contains(path->second))
        _templates.emplace(path->second, Element::Load(path->second));
    return &_templates.at(path->second);
}

} // namespace engine
