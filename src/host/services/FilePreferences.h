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

private:
    using Values = std::map<std::string, std::string>;

    std::optional<Values> ReadOrSetAside(const std::filesystem::path& file);
    bool SetAside(const std::filesystem::path& file, std::error_code& error);
    /// Sets aside the damaged files that the start could not. False, with nothing written, while one still stays.
    bool SetAsideDamagedInPlace();
    bool Store(Values values);

    std::filesystem::path _file;
    std::filesystem::path _spareFile;
    Values _values;
    std::vector<std::filesystem::path> _damagedInPlace;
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
