#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class Painter;

/// The base of everything that is drawn; an enabled one on an active object is found by itself. Cameras draw by
/// sorting order and then from far to near. Under a `Canvas`, it is drawn in hierarchy order instead.
class Renderer : public Component {
public:
    virtual void Draw(Painter& painter) const = 0;

    /// Multiplies what is drawn.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.A; }
    void SetAlpha(float alpha) { _color.A = alpha; }

    /// Added to what is drawn; black changes nothing.
    Color AddedColor() const { return _addedColor; }
    void SetAddedColor(Color color) { _addedColor = color; }

    int SortingOrder() const { return _order; }
    void SetSortingOrder(int order) { _order = order; }

    Material& GetMaterial() { return _material; }
    const Material& GetMaterial() const { return _material; }
    void SetMaterial(Material material) { _material = std::move(material); }

protected:
    /// Both colours and the material together.
    Paint CurrentPaint() const { return _material.Apply({_color, _addedColor}); }

private:
    Color _color;
    Color _addedColor = Color::Clear();
    int _order = 0;
    Material _material;

    FIELDS(_color, _addedColor, _order, _material)
};

} // namespace engine
