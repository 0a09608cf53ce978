#pragma once

// Rule 6 of how a save is kept safe: "One game writes in a folder. Only a `lock` that another running game holds stops
// this one's writes; a lock that no game holds is taken." The lock also holds back what a start would write until a
// progress has loaded, as rule 4 asks: "A start that stops changes nothing."

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

/// Creates the folder, and any missing parents, for its owner alone. Throws.
void CreatePrivateDirectory(const std::filesystem::path& folder);

/// Fails on the data folder. One that may not be written stops the start, since a game that cannot save must not let
/// a player play for nothing; the message says what helps.
[[noreturn]] void FailOnDataFolder(std::string_view action, const std::filesystem::path& folder, int error);

/// Before every write below the data folder, which is this game's only while it holds the folder's lock: throws a
/// `FileError` where another running game holds it now.
void BeforeWriting(const std::filesystem::path& file);

/// Keeps a second process off the data directory, and holds back what a start would write there until it has a
/// progress to play from, so that a start that stops leaves the folder as it found it but for the lock. The system
/// lifts the lock when its holder dies.
class DataDirectoryLock {
public:
    explicit DataDirectoryLock(const std::filesystem::path& folder);
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;
    ~DataDirectoryLock();

    const std::filesystem::path& Folder() const { return _folder; }

    bool AreWritesAllowed() const { return _areWritesAllowed; }
    /// Runs `write` once writes are allowed, at once if they are.
    void WhenWritesAllowed(std::function<void()> write);
    /// Runs what was held back.
    void AllowWrites();

    /// Before each write below the folder. A lock that was removed or made anew while the game ran, as with the whole
    /// folder, is taken again where no game holds it; one that another running game holds means that the folder is
    /// that game's now, and this one writes there no more: that throws, and is logged once.
    void RequireHeld(const std::filesystem::path& file);
    bool IsTaken() const { return _takenBy.has_value(); }

private:
    /// Takes the file now at the lock's name, made where it is gone, unless another game holds it: false then.
    bool TakeAgain(const std::filesystem::path& lock, bool isGone);

    std::filesystem::path _folder;
    int _descriptor;
    bool _areWritesAllowed = false;
    std::vector<std::function<void()>> _heldWrites;
    /// Why the folder is another game's now.
    std::optional<std::string> _takenBy;
};

} // namespace host
