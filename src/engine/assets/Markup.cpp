/*
 * Parses an XML asset into a tree of `Element` values that own their strings, so the pugixml
 * document is not needed after `Load`. A `Converter` notes the line ends of the text, then copies
 * the nodes recursively and turns their byte offsets into file and line. Attributes get the place
 * of their element.
 */
#include "engine/assets/Markup.h"

#include "engine/assets/Resources.h"

#include <pugixml.hpp>

#include <algorithm>

namespace engine {
namespace {

constexpr int DeepestNesting = 64;

class Converter {
public:
    Converter(std::string file, std::string_view text) : _file(std::move(file)) {
        for (size_t i = 0; (i = text.find('\n', i)) != std::string_view::npos; ++i)
            _lineEnds.push_back(static_cast<ptrdiff_t>(i));
    }

    std::string Where(ptrdiff_t offset) const {
        return fmt::format("{0}:{1}", _file, std::ranges::lower_bound(_lineEnds, offset) - _lineEnds.begin() + 1);
    }

    Element Convert(pugi::xml_node node, int depth) const {
        Element element{node.name(), Where(node.offset_debug()), {}, {}};
        if (node.type() != pugi::node_element)
            Fail("{0}: text belongs in an attribute", element.Where);
        // Bounds the recursion. The root has depth 0.
        if (depth > DeepestNesting)
            Fail("{0}: nested too deeply", element.Where);
        // `Set` replaces, so a name written twice keeps its last value.
        for (const pugi::xml_attribute attribute : node.attributes())
            element.Set({attribute.name(), attribute.value(), element.Where});
        for (const pugi::xml_node child : node.children())
            element.Children.push_back(Convert(child, depth + 1));
        return element;
    }

private:
    std::string _file;
    std::vector<ptrdiff_t> _lineEnds;
};

} // namespace

const Element::Attribute* Element::Find(std::string_view name) const {
    const auto found = std::ranges::find(Attributes, name, &Attribute::Name);
    return found != Attributes.end() ? &*found : nullptr;
}

std::string Element::Get(std::string_view name) const {
    const Attribute* attribute = Find(name);
    return attribute ? attribute->Value : std::string();
}

void Element::Set(Attribute attribute) {
    // A replaced attribute moves to the end of the order, and pointers from an earlier `Find` no
    // longer hold.
    std::erase_if(Attributes, [&](const Attribute& existing) { return existing.Name == attribute.Name; });
    Attributes.push_back(std::move(attribute));
}

Element Element::Load(const std::string& path) {
    const std::string text = Resources::ReadFile(path + ".xml");
    const Converter converter(path + ".xml", text);
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
        !result)
        Fail("{0}: {1}", converter.Where(result.offset), result.description());
    return converter.Convert(document.document_element(), 0);
}

} // namespace engine
