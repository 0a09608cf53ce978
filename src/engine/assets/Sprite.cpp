/*
 * Loads SVG files as shared, immutable sprite data and finds them by path or by bare file name.
 * Find does the loading: it looks in the shared SpriteLibrary, then reads the file, takes size,
 * border and pivot from the root element and keeps the result. Load adds the error for a missing
 * file, FindByName an index of names, and the codec stores a sprite as its path. A sprite stays in
 * the library until ReleaseUnused finds no other holder.
 */
#include "engine/assets/Sprite.h"

#include "engine/assets/Insets.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Strings.h"

#include <pugixml.hpp>

namespace engine {
namespace {

constexpr std::string_view Folder = "Sprites/";

// Loaded is keyed by the path under "Sprites/" without extension. PathsByName is filled at the
// first search that needs it.
struct SpriteLibrary {
    std::map<std::string, std::shared_ptr<const SpriteData>, std::less<>> Loaded;
    std::map<std::string, std::string, std::less<>> PathsByName;
    uint64_t LastSerial = 0;
};

// A missing attribute reads as empty text in pugixml, so it ends in the fallback like other text
// that is no number.
float Number(const pugi::xml_node& root, const char* name, float fallback) {
    return static_cast<float>(strings::ParseReal(root.attribute(name).value()).value_or(fallback));
}

void ReadRoot(SpriteData& sprite) {
    pugi::xml_document document;
    if (const auto parsed = document.load_string(sprite.Svg.c_str()); !parsed) {
        // The parser gives an offset into the text; the newlines before it, plus one, make the
        // line number.
        const auto before = std::string_view(sprite.Svg).substr(0, static_cast<size_t>(parsed.offset));
        Fail("line {0}: {1}", std::ranges::count(before, '\n') + 1, parsed.description());
    }
    const pugi::xml_node root = document.child("svg");
    const Vector4 viewBox = ParseInsets(root.attribute("viewBox").value());
    sprite.Size = {Number(root, "width", viewBox.z), Number(root, "height", viewBox.w)};
    sprite.Border = ParseInsets(root.attribute("data-border").value());
    sprite.PixelsPerUnit = Number(root, "data-pixels-per-unit", sprite.PixelsPerUnit);
    // Set only when present, so that a file without it keeps the centre as its pivot.
    if (const auto pivot = root.attribute("data-pivot"))
        sprite.Pivot = Vector2(ParseInsets(pivot.value()));
    if (sprite.Size.x <= 0 || sprite.Size.y <= 0 || sprite.PixelsPerUnit <= 0)
        Fail("the svg element gives no size");
}

} // namespace

Sprite Sprite::Load(std::string_view path) {
    Sprite sprite = Find(path);
    if (!sprite && !path.empty())
        Fail("Missing asset '{0}{1}.svg'", Folder, path);
    return sprite;
}

Sprite Sprite::Find(std::string_view path) {
    Sprite sprite;
    auto& loaded = Local<SpriteLibrary>().Loaded;
    if (const auto known = loaded.find(path); known != loaded.end()) {
        sprite._data = known->second;
        return sprite;
    }
    const std::string file = fmt::format("{0}{1}.svg", Folder, path);
    auto svg = Resources::TryReadFile(file);
    // A miss is not remembered, so the file is looked for again next time.
    if (!svg)
        return sprite;
    // The number grows with each load and is not reused, so a picture released and read again
    // differs from its earlier load.
    SpriteData data{.Path = std::string(path), .Svg = std::move(*svg), .Serial = ++Local<SpriteLibrary>().LastSerial};
    try {
        ReadRoot(data);
    } catch (const Error& error) {
        Fail("{0}: {1}", file, error.what());
    }
    sprite._data = loaded[std::string(path)] = std::make_shared<const SpriteData>(std::move(data));
    return sprite;
}

Sprite Sprite::FindByName(std::string_view name) {
    if (Sprite sprite = Find(name))
        return sprite;
    auto& paths = Local<SpriteLibrary>().PathsByName;
    if (paths.empty()) {
        // "Sprites/Icons/Gold" is entered as "Gold" with the path "Icons/Gold". The list is sorted
        // and emplace keeps the first entry, so of two files with one name the earlier path wins.
        for (const std::string& path : Resources::List("Sprites", ".svg"))
            paths.emplace(path.substr(path.rfind('/') + 1), path.substr(Folder.size()));
    }
    const auto path = paths.find(name);
    return path != paths.end() ? Find(path->second) : Sprite();
}

void Sprite::ReleaseUnused() {
    // A count of one means that the library itself is the last holder.
    std::erase_if(Local<SpriteLibrary>().Loaded, [](const auto& entry) { return entry.second.use_count() == 1; });
}

const SpriteData& Sprite::Data() const {
    if (!_data)
        Fail("There is no sprite");
    return *_data;
}

void Codec<Sprite>::Read(const Json& json, Sprite& value, const ReadContext& context) {
    std::string path;
    // Null leaves the path empty, which Load turns into no sprite; Write stores no sprite as an
    // empty path.
    if (!json::IsNull(json))
        ReadValue(json, path, context);
    value = Sprite::Load(path);
}

void Codec<Sprite>::Write(const Sprite& value, Json& json) {
    WriteValue(value.Path(), json);
}

} // namespace engine
