/*
 * Loads materials by path and lays their named properties over a Paint. Load goes through Find,
 * which keeps what it has read in a MaterialLibrary and returns copies, so setting a property on
 * one leaves the library as it was. Codec::Read calls Load in turn when the JSON is a path.
 */
#include "engine/render/Material.h"

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Strings.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

struct MaterialRecord {
    Sprite Texture;
    bool IsAdditive = false;
    std::map<std::string, float> Floats;
    std::map<std::string, Color> Colors;

    FIELDS(Texture, IsAdditive, Floats, Colors)
};

struct MaterialLibrary {
    std::map<std::string, Material> Loaded;
};

} // namespace

Material Material::Load(const std::string& path) {
    if (auto material = Find(path))
        return std::move(*material);
    Fail("Missing asset '{0}.json'", path);
}

std::optional<Material> Material::Find(const std::string& path) {
    auto& loaded = Local<MaterialLibrary>().Loaded;
    if (const auto known = loaded.find(path); known != loaded.end())
        return known->second;
    Material material;
    // A failed path isn't remembered, so the next call tries it again.
    if (!Resources::TryLoadData(path, material))
        return std::nullopt;
    return loaded[path] = std::move(material);
}

float Material::GetFloat(std::string_view name, float fallback) const {
    const auto found = _floats.find(name);
    return found != _floats.end() ? found->second : fallback;
}

Color Material::GetColor(std::string_view name, Color fallback) const {
    const auto found = _colors.find(name);
    return found != _colors.end() ? found->second : fallback;
}

Paint Material::Apply(Paint paint) const {
    paint.IsAdditive = paint.IsAdditive || IsAdditive;
    if (!_floats.empty())
        paint.Grayscale = GetFloat("_Grayscale", paint.Grayscale);
    // Without colours the lookups below would yield just white or clear, so a transition progress
    // alone does nothing.
    if (_colors.empty())
        return paint;
    const Color transition = math::Lerp(GetColor("_OffColor"), GetColor("_OnColor"), GetFloat("_TransitionProgress"));
    paint.Tint = paint.Tint * GetColor("_Color") * GetColor("_BaseColor") * transition;
    const Color added = GetColor("_AddColor", Color::Clear());
    // Both parts are scaled by their alpha before the sum, which then gets alpha 1: 0.8 at alpha
    // 0.5 plus 0.2 at alpha 1 gives 0.6.
    paint.Added = (paint.Added * paint.Added.A + added * added.A).WithAlpha(1);
    return paint;
}

void Codec<Material>::Read(const Json& json, Material& value, const ReadContext& context) {
    // Properties absent from the JSON must not linger from the old value. A blank string leaves
    // this plain material.
    value = Material();
    if (json.is_string()) {
        const std::string text(strings::Trim(json.get_ref<const std::string&>()));
        if (text.empty())
            return;
        if (!text.starts_with('{')) {
            value = Material::Load(text);
            return;
        }
    }
    MaterialRecord record;
    ReadValue(json, record, context);
    value.Texture = record.Texture;
    value.IsAdditive = record.IsAdditive;
    for (const auto& [name, number] : record.Floats)
        value.SetFloat(name, number);
    for (const auto& [name, color] : record.Colors)
        value.SetColor(name, color);
}

} // namespace engine
