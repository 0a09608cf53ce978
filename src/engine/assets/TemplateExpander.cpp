/*
 * Rewrites a loaded element tree until no styles, templates, prefabs, slots or conditions are left
 * to resolve. Expander walks down from the root: it merges an element's styles, names it after its
 * binding, and then either replaces it by its template or prefab and expands the result again, or
 * goes on to its children. TemplateUse does one replacement, filling in parameters and moving the
 * caller's children into slots. Definitions come from Theme and are copied before they are
 * changed. Depth and element count are limited, so a tree that includes itself ends in an error.
 */
#include "engine/assets/TemplateExpander.h"

#include "engine/assets/Theme.h"
#include "engine/core/Error.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace engine {
namespace {

// Limits that no real tree nears, and that stop one which includes itself.
constexpr int DeepestNesting = 100;
constexpr int MostElements = 50'000;
// Checked before each replacement in Substitute, since templates that repeat a parameter several
// times can make a value grow at every level.
constexpr size_t LongestValue = 65'536;

/// Puts the attributes of the element's styles under its own; a later style wins over an earlier one.
void ApplyStyles(Element& element, int depth = 0) {
    // Points into the element's own attributes, so these may be replaced only after the loop has
    // finished with it.
    const Element::Attribute* styles = element.Find("style");
    if (!styles)
        return;
    Element styled;
    for (const std::string_view name : strings::Words(styles->Value)) {
        const Element* found = Theme::Current().FindStyle(name);
        if (!found || depth > DeepestNesting)
            Fail("{0}: unknown or circular style '{1}'", styles->Where, name);
        // A copy, because the theme's definition is shared and the attributes are moved out below.
        // Its own styles are merged first and so lie under its attributes.
        Element style = *found;
        ApplyStyles(style, depth + 1);
        for (Element::Attribute& attribute : style.Attributes) {
            // The name of a style is the key it is found by and must not become the name of the
            // object.
            if (attribute.Name != "name")
                styled.Set(std::move(attribute));
        }
    }
    // The element's own attributes go in last, so they win: with style="A B", a value in B
    // replaces that in A, and one on the element replaces both.
    for (Element::Attribute& attribute : element.Attributes) {
        if (attribute.Name != "style")
            styled.Set(std::move(attribute));
    }
    element.Attributes = std::move(styled.Attributes);
}

/// "if" keeps an element unless its value is empty or "false"; "unless" does the opposite.
bool TakeCondition(Element& element) {
    bool isKept = true;
    std::erase_if(element.Attributes, [&](const Element::Attribute& attribute) {
        if (attribute.Name != "if" && attribute.Name != "unless")
            return false;
        const bool holds = !attribute.Value.empty() && attribute.Value != "false";
        // With if="false", holds is false where true is wanted, so the element goes; with
        // unless="" false is wanted, so it stays. If both attributes are given, both must agree to
        // keep it.
        isKept = isKept && holds == (attribute.Name == "if");
        return true;
    });
    return isKept;
}

/// One use of a template: the values of its parameters and the children waiting for its slots.
class TemplateUse {
public:
    // The definition is held by reference and must outlive this object. The use is owned and gets
    // emptied, so Instantiate works once per object.
    TemplateUse(const Element& definition, Element use) : _definition(definition), _use(std::move(use)) {}

    Element Instantiate() {
        if (_definition.Tag != "Template" || _definition.Children.size() != 1)
            Fail("{0}: a template is a Template element with one child", _definition.Where);
        Element root = _definition.Children.front();
        Fill(root);
        for (Element::Attribute& attribute : _use.Attributes) {
            // Parameters have already been written into the tree by Fill. The remaining attributes
            // of the use override those of the template's root.
            if (_definition.Find(attribute.Name))
                continue;
            // Both bindings are kept, the use's first: "_gold" on the use and "label" on the root
            // give "_gold label".
            if (attribute.Name == "bind")
                attribute.Value += " " + root.Get("bind");
            root.Set(std::move(attribute));
        }
        for (Element& child : _use.Children) {
            // Fill has already moved out the children that found their slot. One that still names
            // a slot has no place to go; the others are added to the root.
            if (child.Find("slot"))
                Fail("{0}: {1} has no slot '{2}'", child.Where, _use.Tag, child.Get("slot"));
            root.Children.push_back(std::move(child));
        }
        return root;
    }

private:
    void Fill(Element& element) {
        for (Element::Attribute& attribute : element.Attributes)
            Substitute(attribute);
        std::vector<Element> filled;
        for (Element& child : element.Children) {
            if (child.Tag == "Slot") {
                // Children from the use are not passed to Fill: parameters in their text belong to
                // the tree they were written in, not to this template.
                MoveIntoSlot(child.Get("name"), filled);
            } else {
                Fill(child);
                filled.push_back(std::move(child));
            }
        }
        element.Children = std::move(filled);
    }

    void Substitute(Element::Attribute& attribute) const {
        std::string& text = attribute.Value;
        // In "Icons/${icon}" with icon "Gold", open is 6 and close is 12; the seven characters
        // between them, ends included, are replaced and the search resumes at 10. Resuming after
        // the value means that a "${" inside it is not expanded again.
        for (size_t open = 0; (open = text.find("${", open)) != std::string::npos;) {
            const size_t close = text.find('}', open);
            const std::string name = text.substr(open + 2, close - open - 2);
            // The definition must declare each parameter as an attribute, whose value is the
            // default. With no closing brace, the name shown in the error is the rest of the text.
            if (close == std::string::npos || !_definition.Find(name) || text.size() > LongestValue)
                Fail("{0}: unknown parameter '{1}'", attribute.Where, name);
            const Element::Attribute* given = _use.Find(name);
            const std::string& value = given ? given->Value : _definition.Find(name)->Value;
            text.replace(open, close - open + 1, value);
            open += value.size();
            // Later errors about this value then point at the use that gave it, not at the
            // template.
            if (given)
                attribute.Where = given->Where;
        }
    }

    void MoveIntoSlot(const std::string& slot, std::vector<Element>& target) {
        std::vector<Element> waiting;
        for (Element& child : _use.Children) {
            // Components stay with the root, wherever the slot is.
            if (child.Get("slot") != slot || (slot.empty() && child.Tag == "Add")) {
                waiting.push_back(std::move(child));
                continue;
            }
            // The slot name has done its work and must not stay on the object as an attribute.
            std::erase_if(child.Attributes,
                          [](const Element::Attribute& attribute) { return attribute.Name == "slot"; });
            target.push_back(std::move(child));
        }
        _use.Children = std::move(waiting);
    }

    const Element& _definition;
    Element _use;
};

/// Another tree's root, used as a template without parameters.
Element InstantiatePrefab(Element use) {
    const std::string path = use.Get("path");
    // Declaring the path as a parameter keeps Instantiate from copying it onto the prefab's root.
    Element definition{"Template", use.Where, {{"path", path, use.Where}}, {}};
    try {
        definition.Children.push_back(Element::Load(path));
    } catch (const Error& error) {
        Fail("{0}: {1}", use.Where, error.what());
    }
    // "Windows/Shop" gives the name "Shop". A name on the use still replaces it in Instantiate.
    if (Element& root = definition.Children.front(); !root.Find("name"))
        root.Set({"name", path.substr(path.rfind('/') + 1), use.Where});
    return TemplateUse(definition, std::move(use)).Instantiate();
}

/// An object with no name of its own is named after its field, so that scripts and tutorials can point at it.
void NameAfterBinding(Element& element) {
    const std::string binding = element.Get("bind");
    if (!element.Find("name") && element.Tag != "Add" && !strings::IsBlank(binding)) {
        std::string_view field = strings::Words(binding).front();
        field.remove_prefix(field.starts_with('_') ? 1 : 0);
        // "_goldLabel" becomes "GoldLabel". The field can be empty if it was just "_", and the
        // minimum keeps substr within range then.
        element.Set({"name",
                     strings::ToUpper(field.substr(0, 1)).append(field.substr(std::min<size_t>(1, field.size()))),
                     element.Where});
    }
}

class Expander {
public:
    void Expand(Element& element, int depth) {
        if (depth > DeepestNesting || ++_count > MostElements)
            Fail("{0}: the tree includes itself or is too large", element.Where);
        // Must come before the replacement below. A style attribute left on the use would
        // overwrite the one on the template's root, whereas now the root's styles are merged by
        // the next Expand and lie under the use's attributes.
        ApplyStyles(element);
        NameAfterBinding(element);
        if (element.Tag == "Prefab") {
            element = InstantiatePrefab(std::move(element));
            Expand(element, depth + 1);
        } else if (const Element* definition = Theme::Current().FindTemplate(element.Tag)) {
            // Taken now because the element is moved away on the next line. It applies when
            // neither the use nor the template's root has a name.
            const Element::Attribute defaultName{"name", element.Tag, element.Where};
            element = TemplateUse(*definition, std::move(element)).Instantiate();
            if (!element.Find("name"))
                element.Set(defaultName);
            // The new root may itself have styles or be another template or prefab, so it goes
            // through all the steps again, one level deeper.
            Expand(element, depth + 1);
        } else {
            std::vector<Element> kept;
            for (Element& child : element.Children) {
                // Parameters were filled in when the surrounding template was instantiated, so a
                // condition such as if="${icon}" sees the final value. A dropped child is never
                // expanded.
                if (TakeCondition(child))
                    Expand(kept.emplace_back(std::move(child)), depth + 1);
            }
            element.Children = std::move(kept);
        }
    }

private:
    int _count = 0;
};

} // namespace

Element LoadExpanded(const std::string& path) {
    Element root = Element::Load(path);
    // Set before expanding, so that the file's name wins over one from a binding or a template.
    if (!root.Find("name"))
        root.Set({"name", path.substr(path.rfind('/') + 1), root.Where});
    Expander().Expand(root, 0);
    return root;
}

} // namespace engine
