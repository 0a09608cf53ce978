#pragma once

#include "engine/core/Fields.h"

#include <memory>
#include <string>

namespace engine {

/// One SVG file, with what its root element says about it.
struct SpriteData {
    std::string Path;
    std::string Svg;
    /// `width` and `height`, else the size of `viewBox`.
    Vector2 Size;
    /// `data-border`: the left, top, right and bottom margins that nine-slicing leaves unstretched.
    Vector4 Border;
    /// `data-pivot`: a fraction from the lower left corner.
    Vector2 Pivot{0.5f};
    /// `data-pixels-per-unit`: its scale in the world.
    float PixelsPerUnit = 100;
    /// Tells this load of the file from any other; what is drawn of it is kept under this number.
    uint64_t Serial = 0;
};

/// A picture under "Sprites/", named by its path there ("Icons/Gold"). Cheap to copy; false when it is none.
class Sprite {
public:
    Sprite() = default;

    /// None for an empty path; throws when the file is missing or malformed.
    static Sprite Load(std::string_view path);
    /// None when the file is missing.
    static Sprite Find(std::string_view path);
    /// By path, else by file name alone, whichever folder holds it.
    static Sprite FindByName(std::string_view name);
    /// Forgets the pictures that nothing holds any more; they are read afresh when next asked for.
    static void ReleaseUnused();

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// Empty and zero for none.
    std::string Path() const { return _data ? _data->Path : std::string(); }
    Vector2 Size() const { return _data ? _data->Size : Vector2(); }
    /// Throws for none.
    const SpriteData& Data() const;

private:
    std::shared_ptr<const SpriteData> _data;
};

DECLARE_CODEC(Sprite);

} // namespace engine
