#pragma once

#include "engine/assets/Sprite.h"

#include <map>

namespace engine {

/// How one sprite is coloured.
struct Paint {
    Color Tint;
    /// Added to every pixel of the shape, scaled by its own alpha.
    Color Added = Color::Clear();
    float Grayscale = 0;
    /// Adds light instead of covering what is behind.
    bool IsAdditive = false;
};

/// Named properties laid over ordinary drawing. It is a value, so every renderer has its own copy.
/// Drawing heeds "_Color" and "_BaseColor" (multiplied), "_AddColor", "_Grayscale" (0 to 1), and
/// "_TransitionProgress", which multiplies by a blend from "_OffColor" to "_OnColor".
class Material {
public:
    /// Reads `path`.json ("Materials/Lightning"); `Load` throws when it is missing.
    static Material Load(const std::string& path);
    static std::optional<Material> Find(const std::string& path);

    bool HasProperty(std::string_view name) const { return _floats.contains(name) || _colors.contains(name); }
    float GetFloat(std::string_view name, float fallback = 0) const;
    Color GetColor(std::string_view name, Color fallback = Color::White()) const;
    void SetFloat(std::string name, float value) { _floats[std::move(name)] = value; }
    void SetColor(std::string name, Color value) { _colors[std::move(name)] = value; }

    Paint Apply(Paint paint) const;

    /// The picture for renderers that have none of their own, such as lines.
    Sprite Texture;
    bool IsAdditive = false;

private:
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, Color, std::less<>> _colors;
};

/// Written as a resource path, or as {"texture", "isAdditive", "floats", "colors"}.
template <>
struct Codec<Material> {
    static void Read(const Json& json, Material& value, const ReadContext& context);
};

} // namespace engine
