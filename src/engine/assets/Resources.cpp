/*
 * Finds asset files among texts held in memory and mounted folders, and hands them out as raw
 * content, parsed JSON or object trees. Text and JSON reads go through TryReadFile, which asks the
 * texts first and then Locate, where the folder at the front wins. FindTemplate builds a tree,
 * keeps it in the shared Library and returns that original, which LoadScene clones. Mount before
 * asking for a tree: a kept original is not rebuilt when a later mount would shadow its file.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/ObjectTree.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Engine.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Waits.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <sstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Folders stand in search order. Texts are keyed by path with extension, Templates and Loading by
// path without it. Loading holds the trees being built at this moment.
struct Library {
    std::vector<fs::path> Folders;
    std::map<std::string, std::string, std::less<>> Texts;
    std::map<std::string, Ref<SceneObject>> Templates;
    std::set<std::string> Loading;
};

// Joining a folder with an absolute path would discard the folder, and ".." would climb out of it.
// The test is for the two dots anywhere, so a name like "a..b" is refused too.
void CheckPath(std::string_view path) {
    if (path.starts_with('/') || strings::Contains(path, "..") || path.find('\0') != std::string_view::npos)
        Fail("The resource path '{0}' is not allowed", path);
}

std::optional<fs::path> Locate(std::string_view file) {
    CheckPath(file);
    for (const fs::path& folder : Local<Library>().Folders) {
        std::error_code ignored;
        // With an error code, a missing or unreadable entry counts as not found instead of
        // throwing, and the search goes on to the next folder.
        if (fs::is_regular_file(folder / file, ignored))
            return folder / file;
    }
    return std::nullopt;
}

/// The line of the innermost member that a failure names, as in "cards: 0: icon: ...". The text is valid JSON.
ptrdiff_t LineOfFailure(const std::string& text, std::string_view message) {
    using ParseEvent = Json::parse_event_t;
    struct Level {
        std::string Place;
        /// Negative in an object.
        int NextIndex = 0;
    };

    std::istringstream stream(text);
    std::vector<Level> levels;
    ptrdiff_t line = 1;
    // Keeps one level per enclosing object or array and rebuilds the path at each event. For
    // "cards: 1: icon: ..." the paths "cards: ", "cards: 1: " and "cards: 1: icon: " match in
    // turn, and the last match, the deepest, sets the line.
    const auto follow = [&](int depth, ParseEvent event, const Json& parsed) {
        levels.resize(depth);
        if (depth == 0 || event == ParseEvent::object_end || event == ParseEvent::array_end)
            return true;
        Level& level = levels.back();
        if (event == ParseEvent::key)
            level = {parsed.get<std::string>(), -1};
        else if (level.NextIndex >= 0)
            level.Place = std::to_string(level.NextIndex++);

        std::string path;
        for (const Level& outer : levels)
            path += outer.Place + ": ";
        // The parser learns that a number has ended by reading one character more, so the last
        // character read is left out; otherwise a newline right after the number would be counted.
        if (message.starts_with(path))
            line = 1 + std::count(text.begin(), text.begin() + stream.tellg() - 1, '\n');
        return true;
    };
    std::ignore = Json::parse(stream, follow);
    return line;
}

} // namespace

void Resources::Mount(fs::path folder) {
    auto& folders = Local<Library>().Folders;
    folders.insert(folders.begin(), std::move(folder));
}

void Resources::MountText(std::string file, std::string content) {
    Local<Library>().Texts[std::move(file)] = std::move(content);
}

bool Resources::Exists(std::string_view file) {
    return Local<Library>().Texts.contains(file) || Locate(file);
}

std::optional<std::string> Resources::TryReadFile(std::string_view file) {
    const auto& texts = Local<Library>().Texts;
    if (const auto text = texts.find(file); text != texts.end())
        return text->second;
    const auto path = Locate(file);
    if (!path)
        return std::nullopt;
    // Opened at the end so that tellg gives the size. A stream that did not open gets size 0 and
    // still ends in Fail, because seeking does not clear its failure.
    std::ifstream stream(*path, std::ios::binary | std::ios::ate);
    std::string content(stream ? static_cast<size_t>(stream.tellg()) : 0, '\0');
    if (!stream.seekg(0).read(content.data(), std::ssize(content)))
        Fail("Cannot read the asset '{0}'", file);
    return content;
}

std::string Resources::ReadFile(std::string_view file) {
    if (auto content = TryReadFile(file))
        return std::move(*content);
    Fail("Missing asset '{0}'", file);
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    CheckPath(folder);
    // Joining with an empty name adds the closing slash, so "Styles" becomes "Styles/" and does
    // not match "StylesOld/Main.xml".
    const std::string prefix = (fs::path(folder) / "").generic_string();
    // The set sorts the paths and lists a file once even if several folders or a text provide it.
    std::set<std::string> paths;
    const auto add = [&](const std::string& file) {
        if (file.starts_with(prefix) && file.ends_with(extension))
            paths.insert(file.substr(0, file.size() - extension.size()));
    };
    for (const auto& text : Local<Library>().Texts)
        add(text.first);
    for (const fs::path& root : Local<Library>().Folders) {
        std::error_code absent;
        // A root without this folder sets the error code and yields an empty range.
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, absent))
            add(entry.path().lexically_relative(root).generic_string());
    }
    return {paths.begin(), paths.end()};
}

SceneObject* Resources::FindTemplate(const std::string& path) {
    auto& library = Local<Library>();
    if (const auto known = library.Templates.find(path); known != library.Templates.end() && known->second)
        return known->second.Get();
    if (!Exists(path + ".xml"))
        return nullptr;
    // Both ways out of the build below erase the path again, so finding it here means that this
    // same tree is still being built further up the call stack.
    if (!library.Loading.insert(path).second)
        Fail("'{0}' refers to itself", path);
    try {
        // The right side runs first, so a build that throws adds no entry to Templates.
        library.Templates[path] = BuildObjectTree(path);
    } catch (...) {
        // Without this, a second attempt after a failed build would be reported as a tree that
        // refers to itself.
        library.Loading.erase(path);
        throw;
    }
    library.Loading.erase(path);
    return library.Templates[path].Get();
}

SceneObject& Resources::LoadTemplate(const std::string& path) {
    if (SceneObject* original = FindTemplate(path))
        return *original;
    Fail("Missing asset '{0}.xml'", path);
}

Task<> Resources::ReleaseUnused() {
    // What was destroyed this frame lets go of its pictures only when the frame ends.
    co_await NextFrame();
    Sprite::ReleaseUnused();
}

SceneObject& Resources::LoadScene(const std::string& name) {
    return LoadTemplate("Scenes/" + name).Clone(nullptr);
}

bool Resources::ReadJson(const std::string& path, const std::function<void(const Json&, const ReadContext&)>& read) {
    const auto text = TryReadFile(path + ".json");
    if (!text)
        return false;
    // Tells failures of the parser from failures of the reader. LineOfFailure needs valid JSON, so
    // it may run only once parsing has succeeded.
    bool isParsed = false;
    try {
        const Json json = json::Parse(*text);
        isParsed = true;
        // The context points at this local, so the reader must not keep the context after it
        // returns.
        AssetNames names;
        read(json, ReadContext{&names});
    } catch (const Error& error) {
        // A syntax error gives its own line.
        if (isParsed)
            Fail("{0}.json:{1}: {2}", path, LineOfFailure(*text, error.what()), error.what());
        Fail("{0}.json: {1}", path, error.what());
    }
    return true;
}

} // namespace engine
