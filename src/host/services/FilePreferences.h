#pragma once

#include "engine/platform/Preferences.h"

#include <filesystem>
#include <vector>

namespace host {

/// The preferences as one JSON file, with a spare copy that takes its place if it is ever damaged.
class FilePreferences final : public engine::IPreferences {
public:
    explicit FilePreferences(const std::filesystem::path& folder);

    std::optional<std::string> Find(const std::string& key) const override;
    bool Apply(const Changes& changes) override;
    bool DeleteAll() override;
    bool WasLost() const override { return _wasLost; }
    bool IsWriteRefused() const override { return _isRefused; }
    bool Judge(const std::string& key, const std::function<bool(const std::string&)>& isSound) override;

private:
    using Values = std::map<std::string, std::string>;
    /// None when there is no file, or when it holds no store, which `isDamaged` then says. Throws when it cannot be
    /// read. `text`, where given, receives what the file holds.
    static std::optional<Values> Read(const std::filesystem::path& file, bool& isDamaged, std::string* text);
    std::optional<Values> ReadOrSetAside(const std::filesystem::path& file, std::string* text);
    void NoteDisputes(const Values& values, std::string text);
    /// The values with those that the spare holds back in place.
    Values WithHeldValues(Values values) const;
    void EndDisputes();
    /// Renames it, or where the folder forbids that, keeps every write away from it.
    void SetAsideDamaged(const std::filesystem::path& file);
    /// Sets aside the damaged files that the start could not. False, with nothing written, while one still stays.
    bool SetAsideDamagedInPlace();
    bool Store(Values values);

    std::filesystem::path _file;
    std::filesystem::path _spareFile;
    Values _values;
    std::vector<std::filesystem::path> _damagedInPlace;
    /// A store that gave way to its spare, as the start found it, until it is written beside it.
    std::optional<std::string> _damagedText;
    /// What the spare held at the start, none for absent, of each value in which it differed from the store. Until the
    /// value is judged by its reader or written anew, the spare keeps it so: it may be the one good copy.
    std::map<std::string, std::optional<std::string>> _heldInSpare;
    /// What the store held at the start, while any value is held: the file to keep if the spare takes its place.
    std::string _textAtStart;
    bool _wasLost = false;
    bool _hasSetAside = false;
    bool _isFailing = false;
    bool _isRefused = false;
};

/// Seals each value with a key that is made on first use and kept, owner-only, in a file of its own.
class EncipheredPreferences final : public engine::IEncipheredPreferences {
public:
    EncipheredPreferences(std::shared_ptr<engine::IPreferences> store, const std::filesystem::path& folder);

    std::string GetString(const std::string& key) override;
    bool SetString(const std::string& key, const std::string& value) override;

private:
    std::shared_ptr<engine::IPreferences> _store;
    std::filesystem::path _keyFile;
    std::string _key;
};

} // namespace host
