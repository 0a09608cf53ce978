/*
 * Builds scene objects from expanded markup and resolves the references written in it.
 * `BuildObjectTree` makes a root under the templates and hands it to `TreeBuilder`, which takes
 * three passes: make the objects and components, apply the attributes, then check for fields left
 * unbound. The second pass resolves names through `AssetNames`, starting at the object that
 * carries the attribute; the third offers only sibling components. The builder's records point
 * into the element tree, which must outlive the build.
 */
#include "engine/assets/ObjectTree.h"

#include "engine/assets/Placement.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateExpander.h"
#include "engine/assets/Theme.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// The result holds the address of a field inside `component`, so it must not be used after the
// component is gone.
std::optional<ComponentField> FindField(Component& component, std::string_view name) {
    for (const ComponentField& field : ComponentType::FieldsOf(component)) {
        if (FieldList::Matches(field.Name, name))
            return field;
    }
    return std::nullopt;
}

/// Offers only the components of one object, leaving one out.
class SiblingComponents final : public IAssetNames {
public:
    explicit SiblingComponents(const Component& asking) : _asking(asking) {}

    // The reference is ignored: siblings are offered in order until one is accepted. The result is
    // true even if none was, so `CheckBound` asks the field again whether it is still unbound.
    bool OfferObject(const std::string&, const std::function<bool(Tracked&)>& accept) override {
        for (const auto& component : _asking.Object().Components()) {
            if (component.get() != &_asking && accept(*component))
                break;
        }
        return true;
    }

    std::optional<Color> FindColor(std::string_view) override { return std::nullopt; }

private:
    const Component& _asking;
};

/// Makes every object and component first and fills their fields afterwards, so that references may point anywhere.
class TreeBuilder {
public:
    void Build(const Element& root, SceneObject& object) {
        AddObject(root, object);
        for (const Made& made : _made) {
            for (const Element::Attribute& attribute : made.Source->Attributes) {
                // Errors from reading a value do not know where it was written, so the place and
                // the attribute's name are added here.
                try {
                    Apply(attribute, made);
                } catch (const Error& error) {
                    Fail("{0}: {1}: {2}", attribute.Where, attribute.Name, error.what());
                }
            }
        }
        // Waits until all attributes are applied, because a `bind` deep in the tree can fill a
        // field of a component far above it.
        for (const Made& made : _made) {
            if (made.Own)
                CheckBound(*made.Own, *made.Source);
        }
    }

private:
    struct Made {
        const Element* Source = nullptr;
        SceneObject* Object = nullptr;
        // Null for a plain Object or Rect, which names no component.
        Component* Own = nullptr;

        bool IsAddedComponent() const { return Source->Tag == "Add"; }
    };

    static Component& AddComponent(SceneObject& object, const std::string& typeName, const Element& source) {
        const ComponentType* type = ComponentType::Find(typeName);
        if (!type)
            Fail("{0}: no component or template is named '{1}'", source.Where, typeName);
        return object.AddComponent(*type);
    }

    void AddObject(const Element& element, SceneObject& object) {
        // Only a missing `name` falls back to the tag; an empty one is taken as it stands.
        object.SetName(element.Find("name") ? element.Get("name") : element.Tag);
        // Comes before the placement, so that the element's own `layer` can replace the inherited
        // one.
        if (const SceneObject* parent = object.Parent())
            object.SetLayer(parent->Layer());
        const bool isPlain = element.Tag == "Object" || element.Tag == "Rect";
        _made.push_back({&element, &object, isPlain ? nullptr : &AddComponent(object, element.Tag, element)});
        for (const Element& child : element.Children) {
            if (child.Tag == "Add" && !child.Children.empty())
                Fail("{0}: Add takes no children", child.Where);
            if (child.Tag == "Add")
                _made.push_back({&child, &object, &AddComponent(object, child.Get("type"), child)});
        }
        // Children are made after this because they copy the layer and depend on whether their
        // parent is a rectangle.
        ApplyPlacement(element, object);
        for (const Element& child : element.Children) {
            if (child.Tag != "Add")
                AddObject(child, SceneObject::Create({}, &object));
        }
    }

    static void Apply(const Element::Attribute& attribute, const Made& made) {
        // These were used up while the tree was made. On an Add only `type` is skipped, so a name
        // such as `size` there means a field of the component.
        if (made.IsAddedComponent() ? attribute.Name == "type" : IsPlacementAttribute(attribute.Name))
            return;
        if (attribute.Name == "bind") {
            for (const std::string_view binding : strings::Words(attribute.Value))
                Bind(binding, made);
        } else if (attribute.Name == "enabled" && made.Own) {
            // Reached only with a component of its own; on a plain object `enabled` is looked up
            // as a field like other names.
            bool isEnabled = true;
            ReadValue(Json(attribute.Value), isEnabled);
            made.Own->SetEnabled(isEnabled);
        } else {
            SetField(attribute, made);
        }
    }

    /// An object's attribute goes to the first of its components that has such a field.
    static void SetField(const Element::Attribute& attribute, const Made& made) {
        AssetNames names(made.Object);
        for (const auto& component : made.Object->Components()) {
            // An Add speaks for its own component only, even if a neighbour has a field of that
            // name.
            if (made.IsAddedComponent() && component.get() != made.Own)
                continue;
            if (const auto field = FindField(*component, attribute.Name)) {
                field->Read(Json(attribute.Value), field->Address, ReadContext{&names});
                return;
            }
        }
        Fail("unknown field");
    }

    /// Binds "_field", "_map[Key]" or "Class._field" in the nearest enclosing component that has that field.
    static void Bind(std::string_view binding, const Made& made) {
        // "_map[Key]" splits into "_map" and "Key", and "Class._field" into "Class" and "_field".
        // A lone "_field" stays one word, so `back` is the field with or without a class.
        const auto nameAndKey = strings::Words(binding, "[]");
        const auto classAndField = strings::Words(nameAndKey.empty() ? "" : nameAndKey.front(), ".");
        if (classAndField.empty())
            Fail("'{0}' names no field", binding);
        const Json key(nameAndKey.size() > 1 ? nameAndKey[1] : "");
        AssetNames names(made.Object);

        // An object binds outward; only a component added to it may bind to its neighbours.
        for (SceneObject* holder = made.IsAddedComponent() ? made.Object : made.Object->Parent(); holder;
             holder = holder->Parent()) {
            for (const auto& component : holder->Components()) {
                if (component.get() == made.Own ||
                    (classAndField.size() > 1 && ShortTypeName(component->Type().Id) != classAndField[0]))
                    continue;
                if (const auto field = FindField(*component, classAndField.back())) {
                    // A bare "@" resolves to the object that carries the `bind`, as `names` starts
                    // there. The field is thus offered that object and then its components.
                    field->Bind(key, Json("@"), field->Address, ReadContext{&names});
                    return;
                }
            }
        }
        Fail("no enclosing component has the field '{0}'", binding);
    }

    static void CheckBound(Component& component, const Element& source) {
        SiblingComponents siblings(component);
        for (const ComponentField& field : ComponentType::FieldsOf(component)) {
            // Fields that have no such test may stay empty without an error.
            if (!field.IsUnbound || !field.IsUnbound(field.Address))
                continue;
            // A field that is still empty gets a last chance to take a fitting component of the
            // same object.
            field.Read(Json("@"), field.Address, ReadContext{&siblings});
            if (field.IsUnbound(field.Address))
                Fail("{0}: {1}.{2} of '{3}' is not bound", source.Where, ShortTypeName(component.Type().Id), field.Name,
                     component.Object().Path());
        }
    }

    std::vector<Made> _made;
};

} // namespace

// Offers the object itself before its components and stops at the first one accepted. A leading
// "@" searches the tree around the origin; other text is the path of a template.
bool AssetNames::OfferObject(const std::string& reference, const std::function<bool(Tracked&)>& accept) {
    SceneObject& object = reference.starts_with('@') ? FindNearest(std::string_view(reference).substr(1))
                                                     : Resources::LoadTemplate(reference);
    return accept(object) ||
           std::ranges::any_of(object.Components(), [&](const auto& component) { return accept(*component); });
}

SceneObject& AssetNames::FindNearest(std::string_view path) const {
    if (_origin && path.empty())
        return *_origin;
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    // Searches ever wider scopes. For "@Panel/Title", each scope is searched for a descendant
    // "Panel", then compared by its own name, and "Title" is looked up below the match. If "Title"
    // is missing there, the search goes on one scope further out. Without an origin the loop does
    // not run and the lookup fails.
    for (SceneObject* scope = _origin; scope; scope = scope->Parent()) {
        SceneObject* found = scope->FindDescendant(first);
        if (!found && scope->Name() == first)
            found = scope;
        if (found && slash != std::string_view::npos)
            found = found->Find(path.substr(slash + 1));
        if (found)
            return *found;
    }
    Fail("no object is named '{0}'", path);
}

std::optional<Color> AssetNames::FindColor(std::string_view name) {
    return Theme::Current().FindColor(name);
}

SceneObject& BuildObjectTree(const std::string& path) {
    const Element root = LoadExpanded(path);
    SceneObject& object = SceneObject::Create({}, &Scene::Templates());
    try {
        TreeBuilder().Build(root, object);
    } catch (...) {
        // Destroying the root takes the half-built tree with it, and the rethrown error keeps its
        // message.
        object.Destroy();
        throw;
    }
    return object;
}

} // namespace engine
