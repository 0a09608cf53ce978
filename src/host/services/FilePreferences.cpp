#include "host/services/FilePreferences.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "host/services/Crypto.h"
#include "host/services/Files.h"

#include <nlohmann/json.hpp>

namespace host {

namespace fs = std::filesystem;
using namespace engine;

FilePreferences::FilePreferences(const fs::path& folder)
    : _file(folder / "preferences.json"), _spareFile(folder / "preferences.spare.json") {
    RemoveLeftoverTemporaries(_file, true);
    RemoveLeftoverTemporaries(_spareFile, true);
    std::string text;
    std::optional<Values> values = ReadOrSetAside(_file, &text);
    if (values)
        NoteDisputes(*values, std::move(text));
    else
        values = ReadOrSetAside(_spareFile, nullptr);
    if (values) {
        _values = std::move(*values);
        _wasLost = false;
    }
    // The player hears that the save was set aside only when it was; otherwise the refused writes speak.
    _wasLost = _wasLost && _hasSetAside;
}

std::optional<FilePreferences::Values> FilePreferences::Read(const fs::path& file, bool& isDamaged, std::string* text) {
    Values values;
    std::optional<std::string> read =
        ReadDataFile(file, [&](const std::string& content) { values = json::Parse(content).get<Values>(); }, isDamaged);
    if (!read)
        return std::nullopt;
    if (text)
        *text = std::move(*read);
    return values;
}

void FilePreferences::NoteDisputes(const Values& values, std::string text) {
    std::optional<Values> spare;
    try {
        bool isDamaged = false;
        spare = Read(_spareFile, isDamaged, nullptr);
    } catch (const FileError&) {
    }
    if (!spare)
        return;
    for (const auto& [key, value] : values) {
        if (const auto other = spare->find(key); other == spare->end())
            _heldInSpare.emplace(key, std::nullopt);
        else if (other->second != value)
            _heldInSpare.emplace(key, other->second);
    }
    for (const auto& [key, value] : *spare) {
        if (!values.contains(key))
            _heldInSpare.emplace(key, value);
    }
    if (!_heldInSpare.empty())
        _textAtStart = std::move(text);
}

std::optional<FilePreferences::Values> FilePreferences::ReadOrSetAside(const fs::path& file, std::string* text) {
    bool isDamaged = false;
    std::optional<Values> values = Read(file, isDamaged, text);
    if (isDamaged) {
        _wasLost = true;
        SetAsideDamaged(file);
    }
    return values;
}

void FilePreferences::SetAsideDamaged(const fs::path& file) {
    // A folder that cannot be written keeps the damaged file where it is, and the spare may still serve.
    std::error_code error;
    if (host::SetAsideDamaged(file, error)) {
        _hasSetAside = true;
    } else {
        Log::Error("[Preferences] '{0}' is damaged and cannot be set aside: {1}", file.string(), error.message());
        _damagedInPlace.push_back(file);
    }
}

bool FilePreferences::Judge(const std::string& key, const std::function<bool(const std::string&)>& isSound) {
    if (isSound(Find(key).value_or(""))) {
        // Only a reader can judge a value, and once it has, the spare follows the store in everything again.
        EndDisputes();
        return true;
    }
    // Where the spare agrees with the store it is no other copy.
    const auto held = _heldInSpare.find(key);
    if (held == _heldInSpare.end() || !held->second || !isSound(*held->second))
        return false;

    Log::Error("[Preferences] The '{0}' in '{1}' will not serve; the one in '{2}' takes its place, and '{1}' is kept "
               "beside it as the start found it",
               key, _file.string(), _spareFile.string());
    Values restored = WithHeldValues(_values);
    // The player's own file as the start found it is kept, not what the writes since then made of it.
    _damagedText = std::move(_textAtStart);
    EndDisputes();
    if (!Store(restored))
        _values = std::move(restored);
    return true;
}

FilePreferences::Values FilePreferences::WithHeldValues(Values values) const {
    for (const auto& [key, value] : _heldInSpare) {
        if (value)
            values[key] = *value;
        else
            values.erase(key);
    }
    return values;
}

void FilePreferences::EndDisputes() {
    _heldInSpare.clear();
    _textAtStart.clear();
}

bool FilePreferences::SetAsideDamagedInPlace() {
    if (_damagedText) {
        const fs::path aside = FreeDamagedName(_file);
        try {
            WriteFileAtomically(aside, *_damagedText);
        } catch (const Error& error) {
            if (!std::exchange(_isFailing, true))
                Log::Error("[Preferences] Cannot write before '{0}' is set aside: {1}", _file.string(), error.what());
            return false;
        }
        Log::Error("[Preferences] '{0}' is damaged and was set aside as '{1}'", _file.string(), aside.string());
        _damagedText.reset();
    }
    while (!_damagedInPlace.empty()) {
        std::error_code error;
        // One that is gone already needs no setting aside.
        if (!host::SetAsideDamaged(_damagedInPlace.back(), error) && error != std::errc::no_such_file_or_directory) {
            if (!std::exchange(_isFailing, true))
                Log::Error("[Preferences] Cannot write before '{0}' is set aside: {1}", _damagedInPlace.back().string(),
                           error.message());
            return false;
        }
        _damagedInPlace.pop_back();
    }
    return true;
}

std::optional<std::string> FilePreferences::Find(const std::string& key) const {
    const auto found = _values.find(key);
    return found != _values.end() ? std::optional(found->second) : std::nullopt;
}

bool FilePreferences::Apply(const Changes& changes) {
    Values values = _values;
    for (const auto& [key, value] : changes) {
        if (value)
            values[key] = *value;
        else
            values.erase(key);
    }
    return Store(std::move(values));
}

bool FilePreferences::DeleteAll() {
    return Store({});
}

bool FilePreferences::Store(Values values) {
    if (values == _values)
        return true;

    // A write must never replace a damaged file that the start could not set aside; the player may still want it.
    if (!SetAsideDamagedInPlace()) {
        _isRefused = true;
        return false;
    }

    const std::string text = ToJsonText(values);
    try {
        WriteFileAtomically(_file, text);
    } catch (const Error& error) {
        const auto* fileError = dynamic_cast<const FileError*>(&error);
        _isRefused = fileError && fileError->IsRefused();
        // Callers try again every frame.
        if (!std::exchange(_isFailing, true))
            Log::Error("[Preferences] {0}", error.what());
        return false;
    }
    // A value in dispute is settled once it is written anew; until then the spare keeps the one it had.
    std::erase_if(_heldInSpare, [&](const auto& held) {
        const auto old = _values.find(held.first);
        const auto now = values.find(held.first);
        return (old == _values.end()) != (now == values.end()) || (now != values.end() && now->second != old->second);
    });
    _values = std::move(values);
    _isFailing = false;
    _isRefused = false;
    try {
        WriteFileAtomically(_spareFile, _heldInSpare.empty() ? text : ToJsonText(WithHeldValues(_values)));
    } catch (const Error& error) {
        Log::Warning("[Preferences] {0}", error.what());
    }
    return true;
}

EncipheredPreferences::EncipheredPreferences(std::shared_ptr<IPreferences> store, const fs::path& folder)
    : _store(std::move(store)), _keyFile(folder / "installation.key") {
    RemoveLeftoverTemporaries(_keyFile, true);
    try {
        _key = ReadFileIfExists(_keyFile).value_or("");
    } catch (const UnreadableFileError& error) {
        // As with a damaged key, a new one takes its place at the next write.
        Log::Error("[Preferences] {0}", error.what());
    }
}

std::string EncipheredPreferences::GetString(const std::string& key) {
    return crypto::Unseal(_store->GetString(key), _key).value_or("");
}

bool EncipheredPreferences::SetString(const std::string& key, const std::string& value) {
    if (!crypto::IsKey(_key)) {
        std::string newKey = crypto::NewKey();
        try {
            WriteFileAtomically(_keyFile, newKey);
        } catch (const Error& error) {
            Log::Error("[Preferences] {0}", error.what());
            return false;
        }
        _key = std::move(newKey);
    }
    return _store->SetString(key, crypto::Seal(value, _key));
}

} // namespace host
