#pragma once

#include "engine/core/DateTime.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// What the reader of a stored value makes of it.
struct Verdict {
    enum class Kind {
        /// It cannot be read.
        Unsound,
        /// It reads, but holds nothing worth keeping, as what a first start would make.
        Empty,
        Sound,
    };
    Kind Is = Kind::Sound;
    /// Why an unsound or empty one will not serve, or what a sound one lost, in the player's words.
    std::string Why;
    /// What a sound one lost to its reading, by place, such as "Champions": it serves repaired only where no other copy
    /// holds what it lost.
    std::vector<std::string> Lost;
    /// What tells the game that a sound one holds from another game, as the moment it began; empty where it holds none.
    std::string Game;
    /// How far the game's time had gone when a sound one was saved; none where it does not say, or says a time beyond
    /// what the installation has reached. Of two saves of one game, only the one whose time is strictly earlier is the
    /// earlier save.
    std::optional<DateTime> Time;
    /// That time as the copy says it, beyond what the installation has reached or not. Two saves of one game whose
    /// times both lie beyond it, as of a game whose clock runs ahead, still tell which of them is the earlier.
    std::optional<DateTime> TimeAsSaved;
};

/// While one lives, a judge of stored values only looks: it tells nothing of what it finds, as of a copy kept aside
/// whose game is to be known. Nor does it weigh whether a copy holds a game at all, unless the innermost look asks it
/// to, as where that decides which of the copies would serve. Everything runs on one thread.
class OnlyLooking {
public:
    explicit OnlyLooking(bool isGameWeighed = false)
        : _outer(std::exchange(_innermost, this)), _isGameWeighed(isGameWeighed) {}
    OnlyLooking(const OnlyLooking&) = delete;
    OnlyLooking& operator=(const OnlyLooking&) = delete;
    ~OnlyLooking() { _innermost = _outer; }

    static bool IsOn() { return _innermost != nullptr; }
    /// Whether a look weighs, as a judging does, whether a copy holds a game at all.
    static bool IsGameWeighed() { return _innermost && _innermost->_isGameWeighed; }

private:
    static inline const OnlyLooking* _innermost = nullptr;
    const OnlyLooking* _outer;
    bool _isGameWeighed;
};

/// The device's key-value store. Every change is on disk when its call returns true, once writes are allowed; after
/// false nothing has changed but the spare, which may already hold the new values.
class IPreferences {
public:
    /// New values by key; none removes the key.
    using Changes = std::map<std::string, std::optional<std::string>>;

    virtual ~IPreferences() = default;

    virtual std::optional<std::string> Find(const std::string& key) const = 0;
    /// Makes all of the changes or none.
    virtual bool Apply(const Changes& changes) = 0;
    virtual bool DeleteAll() = 0;
    /// True when this run found neither a store nor a spare that could be read and set the damaged store aside, as when
    /// the cloud's copy takes its place: with no other copy, the start stops instead. Known once writes are allowed.
    virtual bool WasLost() const = 0;
    /// True while writes fail because the store may not be written at all, as in a read-only folder.
    virtual bool IsWriteRefused() const = 0;
    /// While writes fail because the store is a link that leads where nothing can be written: which link, where it
    /// leads and why, in the system's words. The spare still takes every write.
    virtual std::optional<std::string> BrokenLink() const = 0;
    /// True once another game has taken the folder of the store, after which nothing more is written there.
    virtual bool IsTakenByAnotherGame() const { return false; }
    /// For a value whose damage only its reader can see. The store may keep `judge` to tell which game a copy that it
    /// keeps aside holds, and call it again for as long as the game runs, then while `OnlyLooking`. Until then, a spare
    /// copy of the store keeps the value it held at the start. A value that is unsound or empty gives way to a sound
    /// one that the spare held: the store, as the start found it, is to be kept beside it as damaged, and the spare
    /// takes its place. True when the value serves now, sound or empty; false, with nothing changed, when none but an
    /// unsound one is left. Should writes be allowed after that, as when another copy serves, the file that holds it is
    /// kept beside before the first write. While `OnlyLooking`, as where another copy may serve in place of the value,
    /// the store tells nothing of what it finds: the files that will not serve are kept all the same, and told so.
    virtual bool Judge(const std::string& key, const std::function<Verdict(const std::string&)>& judge) = 0;
    /// Until this is called, nothing is written, moved or changed in mode: changes are kept in memory, so that a start
    /// that cannot load a progress leaves every file as it found it. Called once a progress to play from is known.
    /// Then the damaged files are set aside and the changes so far written.
    virtual void AllowWrites() = 0;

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
