#pragma once

#include "engine/platform/Preferences.h"
#include "host/services/KeptCopies.h"
#include "host/services/WholeFileWrite.h"

#include <filesystem>
#include <vector>

namespace host {

/// The preferences as one JSON file, with a spare copy that takes its place if it is ever damaged. No file that could
/// not be read is ever written over: it is kept beside, under a name of its own, before anything takes its place.
class FilePreferences final : public engine::IPreferences {
public:
    explicit FilePreferences(const std::filesystem::path& folder);

    std::optional<std::string> Find(const std::string& key) const override;
    bool Apply(const Changes& changes) override;
    bool DeleteAll() override;
    bool WasLost() const override { return _wasLost; }
    bool IsWriteRefused() const override { return _isRefused; }
    std::optional<std::string> BrokenLink() const override { return _brokenLink; }
    bool IsTakenByAnotherGame() const override;
    bool Judge(const std::string& key, const std::function<engine::Verdict(const std::string&)>& judge) override;
    void AllowWrites() override;

private:
    using Values = std::map<std::string, std::string>;

    /// One of the two files as the start found it.
    struct Found {
        enum class State { Absent, Sound, Damaged, Unreadable };
        State Is = State::Absent;
        Values Entries;
        /// What it held, where it could be read.
        std::optional<std::string> Text;
        /// Why it will not serve, in the system's words where they say it.
        std::string Why;
        /// A spare that took saves which the store could not, so that it is ahead of it: the mark says of which store.
        std::optional<std::string> AheadOf;
    };

    using Judgement = std::function<engine::Verdict(const std::string&)>;

    /// A whole store that a write of this machine left, cut short before it took the file's place.
    struct Leftover {
        std::filesystem::path File;
        Values Entries;
        /// The game that its progress holds, where it tells one.
        std::string Game;
    };

    /// A file that will not serve, to be kept beside the one that takes its place.
    struct Keeping {
        std::filesystem::path File;
        /// What it held at the start, where that could be read.
        std::optional<std::string> Text;
        /// What was wrong and which file serves; the name under which it is kept is added.
        std::string Story;
    };

    static Found Read(const std::filesystem::path& file);
    /// Whether a spare marked ahead took the saves in place of the store as it stands, so that it is later than it.
    static bool IsAheadOf(const Found& spare, const Found& store);
    /// Says which store a spare is written in place of: the one that held these values.
    static std::string MarkOf(const Values& store);
    void NoteDisputes(const Values& spare, std::string storeText, std::string spareText);
    /// The values with those that the spare holds back in place.
    Values WithHeldValues(Values values) const;
    /// Keeps the spare beside, as the start found it, before the first save goes over it.
    void KeepSpareAsFound(std::string story);
    void EndDisputes();
    /// Where no copy of the value can be read, a leftover temporary of this machine that holds a whole store is a copy
    /// too: judged as one, never trusted. Of several, the one whose game is latest.
    std::optional<Leftover> FindLeftover(const std::string& key, const Judgement& judge) const;
    /// The leftover serves in place of both copies; `why` says why the store will not, and the damaged ones are kept.
    void ServeLeftover(Leftover leftover, const std::string& key, const std::string& why);
    /// Once the store holds what serves, the leftover temporaries beside the files go.
    void RemoveLeftovers();
    /// A leftover that holds a whole store of another game than the store, the spare and the leftover that serves held
    /// at the start may hold a save that no other copy has, as what a swap took out of the store when a write was cut
    /// short: it is kept as a damaged copy of its file, once, before they go. One of their games, as a write of this
    /// game leaves, goes with the rest. False, with the rest left as they are, where one cannot be kept.
    bool KeepWholeLeftovers();
    /// Keeps every file that will not serve beside it. False, with nothing written, while one still stays.
    bool KeepDamaged();
    /// The earlier saves of a game that give way to the later one just kept.
    static void TellGivenWay(const std::filesystem::path& kept, const std::vector<std::filesystem::path>& removed);
    /// Before the file is written: one that holds anything but what this game last read or wrote there was put there
    /// from outside, as another game's by a tool that keeps folders in step, and is to be kept beside first. What it
    /// holds is known from then on. Whether it is to be kept.
    bool NoteOutsideCopy(const std::filesystem::path& file, std::optional<std::string>& known);
    /// Writes the store or the spare over what this game knew there. Where `isLookDeferred`, what stands there is
    /// looked at and kept, as `NoteOutsideCopy` and `KeepDamaged` do, only once the new text is whole beside it: a
    /// write that fails before replaces nothing, so a write that keeps failing keeps nothing anew at each try. A copy
    /// that lands as it is written is judged as `KeepDamaged` judges one: kept, and told, unless it or a later save of
    /// its game is kept already, and the earlier saves of its game give way to it. Throws as the write does.
    void WriteOverKnown(const std::filesystem::path& file, const std::string& text, std::optional<std::string>& known,
                        bool isLookDeferred);
    bool Store(Values values, bool isForced = false);

    std::filesystem::path _file;
    std::filesystem::path _spareFile;
    /// The copies kept beside both, and the games that they hold.
    KeptCopies _kept;
    /// What this game's last write of each put there, as the system knows the file.
    WrittenStamps _written;
    /// The spare served from the start, in place of a store that was missing or would not serve.
    bool _isServedBySpare = false;
    /// The spare serves by its mark alone, over a store that could be read: should it hold no game, the store serves.
    bool _isStoreOverruled = false;
    /// The store serves over a spare marked ahead of another store than it: the spare's game never read this one.
    bool _isSpareOfAnotherStore = false;
    Values _values;
    std::vector<Keeping> _toKeep;
    /// What the spare held at the start, none for absent, of each value in which it differed from the store. Until the
    /// value is judged by its reader or written anew, the spare keeps it so: it may be the one good copy.
    std::map<std::string, std::optional<std::string>> _heldInSpare;
    /// What the store held at the start, while any value is held: the file to keep if the spare takes its place.
    std::string _textAtStart;
    /// What the spare held then: the file to keep if a new game begins from the store.
    std::string _spareTextAtStart;
    /// What the file that serves held at the start: the one to keep if its value will not serve and nothing can take
    /// its place, before anything is written over it.
    std::optional<std::string> _servedTextAtStart;
    /// The mark that a spare written in place of the store carries: what the store held as this game last knew it, or
    /// that it never knew one. A spare's saves win over that store alone, never over one that this game never read.
    std::string _aheadMark;
    /// What this game last read or wrote in the store and in the spare, none where it found no file there.
    std::optional<std::string> _storeKnown;
    std::optional<std::string> _spareKnown;
    bool _isAllowed = false;
    /// Changes made before writes were allowed, which are written then.
    bool _hasHeldChanges = false;
    /// The start found no store that could serve, nor a spare.
    bool _isLost = false;
    /// Neither file held a store that could be read, whether or not one was there.
    bool _isWithoutStore = false;
    /// A file that was there could not be read as a store: it may have held a game.
    bool _isSomethingUnread = false;
    /// Why the store could not be read, where it could not.
    std::string _storeWhy;
    /// The temporaries that cut-short writes left are still there: they go once the store holds what serves.
    bool _areLeftoversThere = true;
    /// The one of them that serves in place of the store and its spare, if one does.
    std::filesystem::path _servedLeftover;
    /// The games that the store and the spare held at the start, and the leftover that serves, while any leftover was
    /// there then; and the reader that tells the game of another leftover, with the key of its value.
    std::vector<std::string> _gamesAtStart;
    Judgement _judge;
    std::string _judgedKey;
    bool _wasLost = false;
    bool _isFailing = false;
    bool _isSpareFailing = false;
    /// A copy was kept for a write of the store, or of the spare, that then failed: until one goes through, each write
    /// of that file looks at what stands there only once it can replace it.
    bool _isStoreLookDeferred = false;
    bool _isSpareLookDeferred = false;
    bool _isRefused = false;
    std::optional<std::string> _brokenLink;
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
