#pragma once

#include "engine/core/Fields.h"
#include "engine/tasks/Task.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

/// The game's assets by resource path: a folder and a name, with no extension, such as "Windows/SettingsWindow".
/// A path that is absolute or contains ".." is refused.
class Resources {
public:
    /// Adds a folder of assets. Later ones are searched first.
    static void Mount(std::filesystem::path folder);
    /// Serves a file (path with extension) from memory, ahead of every folder.
    static void MountText(std::string file, std::string content);

    // These take the file's path with its extension.
    static bool Exists(std::string_view file);
    static std::optional<std::string> TryReadFile(std::string_view file);
    static std::string ReadFile(std::string_view file);

    /// The sorted resource paths of all files with that extension (".xml") in or below a folder.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);

    /// The inactive original of the object tree `path`.xml, loaded once; `Clone` it to use it.
    static SceneObject* FindTemplate(const std::string& path);
    static SceneObject& LoadTemplate(const std::string& path);

    /// Once the memory of what was destroyed has gone at the end of the frame, forgets the pictures that nothing
    /// holds any more; they are read afresh when next asked for. The originals of object trees stay, since presets
    /// and pools refer to them.
    static Task<> ReleaseUnused();

    /// Adds "Scenes/`name`" to what is on stage and returns its root; destroying the root unloads it.
    static SceneObject& LoadScene(const std::string& name);

    /// Reads `path`.json into a record; false when there is no such file.
    template <class T>
    static bool TryLoadData(const std::string& path, T& record) {
        return ReadJson(path, [&](const Json& json, const ReadContext& context) { ReadValue(json, record, context); });
    }

    template <class T>
    static T LoadData(const std::string& path) {
        T record{};
        if (!TryLoadData(path, record))
            Fail("Missing asset '{0}.json'", path);
        return record;
    }

private:
    static bool ReadJson(const std::string& path, const std::function<void(const Json&, const ReadContext&)>& read);
};

} // namespace engine
