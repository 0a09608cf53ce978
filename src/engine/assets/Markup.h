#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// An XML element that remembers where it was written, for error messages.
struct Element {
    struct Attribute {
        std::string Name;
        std::string Value;
        std::string Where;
    };

    std::string Tag;
    /// "Windows/SettingsWindow.xml:12"
    std::string Where;
    std::vector<Attribute> Attributes;
    std::vector<Element> Children;

    const Attribute* Find(std::string_view name) const;
    /// The attribute's value, or an empty text.
    std::string Get(std::string_view name) const;
    /// Replaces the attribute of that name, or adds it.
    void Set(Attribute attribute);

    /// Parses the asset `path`.xml.
    static Element Load(const std::string& path);
};

} // namespace engine
