#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

/// The device's key-value store. Every change is on disk when its call returns true; after false nothing has changed.
class IPreferences {
public:
    /// New values by key; none removes the key.
    using Changes = std::map<std::string, std::optional<std::string>>;

    virtual ~IPreferences() = default;

    virtual std::optional<std::string> Find(const std::string& key) const = 0;
    /// Makes all of the changes or none.
    virtual bool Apply(const Changes& changes) = 0;
    virtual bool DeleteAll() = 0;
    /// True when this run found the store damaged beyond recovery, set it aside and began an empty one.
    virtual bool WasLost() const = 0;
    /// True while writes fail because the store may not be written at all, as in a read-only folder.
    virtual bool IsWriteRefused() const = 0;
    /// For a value whose damage only its reader can see, judged by `isSound` (absent reads as empty). Until then, a
    /// spare copy of the store keeps the value it held at the start. An unsound value gives way to a sound one that the
    /// spare held: the store, as the start found it, is set aside as damaged and the spare takes its place. True when
    /// the value is sound now; false, with nothing changed, when no sound one is left.
    virtual bool Judge(const std::string& key, const std::function<bool(const std::string&)>& isSound) = 0;

    bool HasKey(const std::string& key) const { return Find(key).has_value(); }
    std::string GetString(const std::string& key) const { return Find(key).value_or(""); }
    int GetInt(const std::string& key, int fallback = 0) const;

    bool SetString(const std::string& key, std::string value) { return Apply({{key, std::move(value)}}); }
    bool SetInt(const std::string& key, int value) { return SetString(key, std::to_string(value)); }
    bool DeleteKey(const std::string& key) { return Apply({{key, std::nullopt}}); }
};

/// Preferences whose values are enciphered with a key of this installation.
class IEncipheredPreferences {
public:
    virtual ~IEncipheredPreferences() = default;

    /// Empty when the key is absent or its value cannot be deciphered.
    virtual std::string GetString(const std::string& key) = 0;
    virtual bool SetString(const std::string& key, const std::string& value) = 0;
};

} // namespace engine
