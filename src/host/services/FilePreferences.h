#pragma once

#include "engine/platform/Preferences.h"

#include <filesystem>
#include <set>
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
    bool RestoreFromSpare(const std::string& key, const std::function<bool(const std::string&)>& isSound) override;

private:
    using Values = std::map<std::string, std::string>;
    /// None when there is no file, or when it holds no store, which `isDamaged` then says. Throws when it cannot be
    /// read.
    static std::optional<Values> Read(const std::filesystem::path& file, bool& isDamaged);
    std::optional<Values> ReadOrSetAside(const std::filesystem::path& file);
    void NoteDisputes(const Values& values);
    /// Renames it, or where the folder forbids that, keeps every write away from it.
    void SetAsideDamaged(const std::filesystem::path& file);
    bool SetAside(const std::filesystem::path& file, std::error_code& error);
    /// Sets aside the damaged files that the start could not. False, with nothing written, while one still stays.
    bool SetAsideDamagedInPlace();
    bool Store(Values values);

    std::filesystem::path _file;
    std::filesystem::path _spareFile;
    Values _values;
    std::vector<std::filesystem::path> _damagedInPlace;
    /// The keys whose values the store and its spare did not share at the start. Until a write has settled all of
    /// them, the spare stays as the start found it: it may hold the one good copy of a value that only its reader
    /// can judge.
    std::set<std::string> _disputed;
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
