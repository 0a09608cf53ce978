#include "host/services/FilePreferences.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "host/services/Crypto.h"
#include "host/services/Files.h"

#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace host {

namespace fs = std::filesystem;
using namespace engine;

namespace {

/// Marks a spare written while the store could not be: it holds saves that the store missed. No caller's key has a
/// space in it. Its value names the store that the spare was written in place of; an older game wrote "1", which
/// names none and wins over whatever the store holds, as it did there.
const std::string AheadKey = "spare ahead of store";
constexpr std::string_view OldAheadMark = "1";
/// The mark of a spare whose game never read the store, as when its link led nowhere from the first start on.
constexpr std::string_view AheadOfNoStore = "of no store";

/// A value that its reading leaves something out of gives way only to one that keeps some of what it lost, and loses
/// nothing that it keeps. Each may lose hundreds of thousands of places, so they are weighed as sorted sets.
bool KeepsMoreThan(const Verdict& other, const Verdict& judged) {
    const auto placesLostBy = [](const Verdict& verdict) {
        std::vector<std::string> places = verdict.Lost;
        std::ranges::sort(places);
        places.erase(std::ranges::unique(places).begin(), places.end());
        return places;
    };
    const std::vector<std::string> lost = placesLostBy(judged);
    const std::vector<std::string> lostByOther = placesLostBy(other);
    return std::ranges::includes(lost, lostByOther) && !std::ranges::includes(lostByOther, lost);
}

/// The game that a value holds, as its reader tells it while it only looks; empty where it tells none, as of a value
/// that cannot be read or names no moment at which its game began.
std::string GameIn(const std::function<Verdict(const std::string&)>& judge, const std::string& value) {
    const OnlyLooking looking;
    try {
        Verdict verdict = judge(value);
        return verdict.Is == Verdict::Kind::Sound ? std::move(verdict.Game) : std::string();
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

FilePreferences::FilePreferences(const fs::path& folder)
    : _file(folder / "preferences.json"), _spareFile(folder / "preferences.spare.json"), _kept({_file, _spareFile}) {
    // The temporaries that writes cut short left go only once the store holds what serves: where no copy can be
    // read, one of them may hold the only whole one.
    Found store = Read(_file);
    Found spare = Read(_spareFile);
    _storeKnown = store.Text;
    _spareKnown = spare.Text;
    _storeWhy = store.Why;
    using enum Found::State;
    // Whichever serves, a file that could not be read as a store may have held a game: should no copy hold one, the
    // start stops on it.
    _isSomethingUnread = (store.Is != Absent && store.Is != Sound) || (spare.Is != Absent && spare.Is != Sound);

    const auto keep = [this](const fs::path& file, Found& found, std::string story) {
        _toKeep.push_back({file, std::move(found.Text), std::move(story)});
    };
    // Once the store can be read again, as when the folder that a link leads to is back, it may hold what it held
    // before the saves that only the spare took: then the spare is later. Anything else that it holds, such as a save
    // that reached it alone or a game that this one never read, serves, and the spare's saves are kept beside it.
    const bool isInDispute = store.Is == Sound && spare.Is == Sound && spare.AheadOf && spare.Entries != store.Entries;
    if (isInDispute && IsAheadOf(spare, store)) {
        _aheadMark = MarkOf(store.Entries);
        _values = std::move(spare.Entries);
        _isServedBySpare = true;
        _isStoreOverruled = true;
        _servedTextAtStart = spare.Text;
        keep(_file, store,
             fmt::format("'{0}' missed the saves that its spare '{1}' took while it could not be written; the spare "
                         "serves in its place",
                         _file.string(), _spareFile.string()));
        return;
    }
    if (store.Is == Sound) {
        _aheadMark = MarkOf(store.Entries);
        _values = std::move(store.Entries);
        _servedTextAtStart = store.Text;
        _isSpareOfAnotherStore = isInDispute;
        if (isInDispute)
            _toKeep.push_back({_spareFile, spare.Text,
                               fmt::format("The spare '{0}' took saves in place of a store that '{1}' no longer holds; "
                                           "'{1}' serves",
                                           _spareFile.string(), _file.string())});
        if (spare.Is == Sound)
            NoteDisputes(spare.Entries, std::move(*store.Text), std::move(*spare.Text));
        else if (spare.Is != Absent)
            keep(_spareFile, spare,
                 fmt::format("The spare '{0}' {1}; a new spare takes its place", _spareFile.string(), spare.Why));
        return;
    }
    if (spare.Is == Sound) {
        // A spare that was in step when it was written holds what the store held then.
        _aheadMark = spare.AheadOf.value_or(MarkOf(spare.Entries));
        _values = std::move(spare.Entries);
        _isServedBySpare = true;
        _servedTextAtStart = spare.Text;
        if (store.Is == Absent && !_values.empty()) {
            Log::Warning("[Preferences] '{0}' is missing; its spare '{1}' serves in its place", _file.string(),
                         _spareFile.string());
        } else if (store.Is != Absent) {
            keep(_file, store,
                 fmt::format("'{0}' {1}; its spare '{2}' serves in its place", _file.string(), store.Why,
                             _spareFile.string()));
        }
        return;
    }
    // Neither can serve. What is there is kept, and unless a copy is found elsewhere, the start stops on it.
    _aheadMark = AheadOfNoStore;
    _isWithoutStore = true;
    _isLost = store.Is != Absent;
    if (store.Is != Absent)
        keep(_file, store,
             fmt::format("'{0}' {1}, and its spare cannot take its place; another copy serves", _file.string(),
                         store.Why));
    if (spare.Is != Absent)
        keep(_spareFile, spare, fmt::format("The spare '{0}' {1}", _spareFile.string(), spare.Why));
}

FilePreferences::Found FilePreferences::Read(const fs::path& file) {
    Found found;
    try {
        found.Text = ReadFileIfExists(file);
    } catch (const FileError& error) {
        // Whatever stands there, a pipe, a socket, a file that may not be read or a link that leads nowhere, is no
        // store; the spare may still serve.
        found.Is = Found::State::Unreadable;
        found.Why = fmt::format("cannot be read ({0})", error.Reason());
        return found;
    }
    if (!found.Text)
        return found;
    try {
        found.Entries = json::Parse(*found.Text).get<Values>();
        found.Is = Found::State::Sound;
        if (const auto mark = found.Entries.find(AheadKey); mark != found.Entries.end()) {
            found.AheadOf = std::move(mark->second);
            found.Entries.erase(mark);
        }
    } catch (const std::exception&) {
        found.Is = Found::State::Damaged;
        found.Why = "is damaged: it holds no store of preferences";
    }
    return found;
}

bool FilePreferences::IsAheadOf(const Found& spare, const Found& store) {
    return spare.AheadOf == OldAheadMark || spare.AheadOf == MarkOf(store.Entries);
}

std::string FilePreferences::MarkOf(const Values& store) {
    return "of " + crypto::Digest(ToJsonText(store));
}

void FilePreferences::NoteDisputes(const Values& spare, std::string storeText, std::string spareText) {
    for (const auto& [key, value] : _values) {
        if (const auto other = spare.find(key); other == spare.end())
            _heldInSpare.emplace(key, std::nullopt);
        else if (other->second != value)
            _heldInSpare.emplace(key, other->second);
    }
    for (const auto& [key, value] : spare) {
        if (!_values.contains(key))
            _heldInSpare.emplace(key, value);
    }
    if (!_heldInSpare.empty()) {
        _textAtStart = std::move(storeText);
        _spareTextAtStart = std::move(spareText);
    }
}

bool FilePreferences::Judge(const std::string& key, const std::function<Verdict(const std::string&)>& judge) {
    // Only the reader can tell which game a copy holds, which the keeping of copies needs for as long as the game runs.
    _kept.JudgeBy(key, judge);
    // Where another copy may serve in place of these, only their keeping is told, once writes are allowed.
    const bool isTold = !OnlyLooking::IsOn();
    Verdict verdict = judge(Find(key).value_or(""));
    // A copy from which a new game would begin never takes the place of one that holds a game, whatever its mark: where
    // the spare served by its mark alone, the store is judged as if the spare bore none.
    if (verdict.Is == Verdict::Kind::Empty && std::exchange(_isStoreOverruled, false) && !_isAllowed) {
        Values spare = std::exchange(_values, json::Parse(*_storeKnown).get<Values>());
        _values.erase(AheadKey);
        std::erase_if(_toKeep, [this](const Keeping& keeping) { return keeping.File == _file; });
        _isServedBySpare = false;
        _servedTextAtStart = _storeKnown;
        _aheadMark = MarkOf(_values);
        NoteDisputes(spare, *_storeKnown, *_spareKnown);
        // What the spare holds of it is judged already, and holds no game to keep.
        _heldInSpare.erase(key);
        verdict = judge(Find(key).value_or(""));
    }
    // While a leftover of a write is there, the games that the copies held at the start: a whole leftover of one of
    // them is what a write of this game cut short left, and one of another game is a copy, to be kept before it goes.
    if (!_isAllowed) {
        _judge = judge;
        _judgedKey = key;
        _gamesAtStart.clear();
        if (!LeftoverTemporariesOfThisMachine(_file).empty() || !LeftoverTemporariesOfThisMachine(_spareFile).empty()) {
            const std::string served = Find(key).value_or("");
            if (verdict.Is == Verdict::Kind::Sound && !verdict.Game.empty())
                _gamesAtStart.push_back(verdict.Game);
            for (const std::optional<std::string>* text : {&_storeKnown, &_spareKnown}) {
                std::string value;
                try {
                    if (!*text)
                        continue;
                    const Values values = json::Parse(**text).get<Values>();
                    const auto found = values.find(key);
                    if (found == values.end() || found->second == served)
                        continue;
                    value = found->second;
                } catch (const std::exception&) {
                    continue;
                }
                if (std::string game = GameIn(judge, value); !game.empty())
                    _gamesAtStart.push_back(std::move(game));
            }
        }
    }
    const auto isKept = [this](const fs::path& file) {
        return std::ranges::any_of(_toKeep, [&](const Keeping& keeping) { return keeping.File == file; });
    };
    // Where the spare agrees with the store it is no other copy.
    const auto held = _heldInSpare.find(key);
    if (verdict.Is == Verdict::Kind::Sound && verdict.Lost.empty()) {
        // Only a reader can judge a value, and once it has, the spare follows the store in everything again. A spare
        // that differs may be more than the store, so before the first save goes over it, it is kept, unless it is an
        // earlier save of the same game, as after a write that reached the store alone: one that began at the same
        // moment and whose game's time is strictly earlier. A later one, as when a sync tool put back an older store,
        // or one that names no moment or time, may hold what the store never did.
        // Only looked at, the store may yet give way to another copy, so what is told does not say that it serves.
        const std::string serves = isTold ? std::string(", which serves") : std::string();
        const auto whyKept = [&]() -> std::optional<std::string> {
            const Verdict spared = judge(*held->second);
            if (spared.Is == Verdict::Kind::Empty)
                return std::nullopt;
            if (spared.Is == Verdict::Kind::Unsound)
                return fmt::format("will not serve: {0}{1}", spared.Why,
                                   isTold ? fmt::format(". '{0}' serves", _file.string()) : std::string());
            if (spared.Game.empty() || verdict.Game.empty() || spared.Game != verdict.Game)
                return fmt::format("holds another game than the one in '{0}'{1}", _file.string(), serves);
            if (!spared.Time || !verdict.Time || *spared.Time >= *verdict.Time)
                return fmt::format("holds a save of the same game that is no earlier than the one in '{0}'{1}",
                                   _file.string(), serves);
            return std::nullopt;
        };
        if (!_isAllowed && !_isServedBySpare && held != _heldInSpare.end() && held->second && !isKept(_spareFile)) {
            if (const std::optional<std::string> why = whyKept())
                KeepSpareAsFound(fmt::format("The '{0}' in the spare '{1}' {2}", key, _spareFile.string(), *why));
        }
        EndDisputes();
        return true;
    }
    const std::optional<Verdict> spared =
        held != _heldInSpare.end() && held->second ? std::optional(judge(*held->second)) : std::nullopt;
    // A spare whose game never read this store holds nothing of its game, so nothing of what its reading lost.
    const bool isSpareBetter =
        spared && spared->Is == Verdict::Kind::Sound &&
        (verdict.Is != Verdict::Kind::Sound || (!_isSpareOfAnotherStore && KeepsMoreThan(*spared, verdict)));
    if (verdict.Is == Verdict::Kind::Sound && !isSpareBetter) {
        // It serves repaired, and the next save writes what is left of it. No copy holds what it lost, so the file
        // is kept as the start found it before that save goes over it.
        // Only looked at, it does not serve: another copy, which is whole, takes its place.
        const fs::path& file = _isServedBySpare ? _spareFile : _file;
        if (!_isAllowed && !isKept(file))
            _toKeep.push_back(
                {file, _servedTextAtStart,
                 isTold ? fmt::format("The '{0}' in '{1}' serves, repaired: {2}", key, file.string(), verdict.Why)
                        : fmt::format("The '{0}' in '{1}' will not serve: {2}, and another copy takes "
                                      "its place",
                                      key, file.string(), verdict.Why)});
        // A spare that holds a game of its own may hold what the store lost, so it is kept too.
        if (!_isAllowed && spared && spared->Is != Verdict::Kind::Empty && !isKept(_spareFile))
            KeepSpareAsFound(fmt::format("The '{0}' in the spare '{1}' will not serve: {2}. {3}", key,
                                         _spareFile.string(), spared->Why,
                                         isTold ? fmt::format("'{0}' serves in its place, repaired", _file.string())
                                                : std::string("Another copy takes its place")));
        EndDisputes();
        return true;
    }
    if (!isSpareBetter) {
        // No copy holds a game that can be read. One from which a new game would begin counts as none, as a missing
        // one does, so a whole store that a write cut short left may serve in their place. Where another copy may
        // serve, none of them does: as they hold no game, a whole one holds another, and is kept before it goes.
        if (!_isAllowed && isTold) {
            if (std::optional<Leftover> leftover = FindLeftover(key, judge)) {
                const bool isSpareUnread = spared && spared->Is == Verdict::Kind::Unsound;
                ServeLeftover(std::move(*leftover), key,
                              verdict.Is == Verdict::Kind::Unsound
                                  ? fmt::format("The '{0}' in '{1}' will not serve: {2}", key,
                                                (_isServedBySpare ? _spareFile : _file).string(), verdict.Why)
                                  : std::string());
                if (isSpareUnread)
                    KeepSpareAsFound(fmt::format("The '{0}' in the spare '{1}' will not serve: {2}", key,
                                                 _spareFile.string(), spared->Why));
                EndDisputes();
                return true;
            }
        }
        // A file that was there may have held a game, though none of it can be read: the start stops on it. A new
        // game begins only where nothing was there but copies that hold none, as at a first start.
        if (verdict.Is == Verdict::Kind::Empty &&
            (_isSomethingUnread || (spared && spared->Is == Verdict::Kind::Unsound))) {
            if (isTold)
                Log::Error(
                    "[Preferences] No copy of the '{0}' holds a game that can be read: '{1}' {2}, and neither its "
                    "spare '{3}' nor anything else beside it holds one. Nothing has been changed",
                    key, _file.string(),
                    !_storeWhy.empty() ? _storeWhy
                    : _storeKnown      ? std::string("holds nothing of a game")
                                       : std::string("is missing"),
                    _spareFile.string());
            return false;
        }
        if (verdict.Is == Verdict::Kind::Empty) {
            // A new game begins from the store.
            EndDisputes();
            return true;
        }
        if (isTold && _isServedBySpare)
            Log::Error("[Preferences] The '{0}' in the spare '{1}' will not serve: {2}. '{3}' cannot take its place, "
                       "and nothing has been changed",
                       key, _spareFile.string(), verdict.Why, _file.string());
        else if (isTold)
            Log::Error("[Preferences] The '{0}' in '{1}' will not serve: {2}. Its spare holds none that can take its "
                       "place, and nothing has been changed",
                       key, _file.string(), verdict.Why);
        // Should another copy serve at this start, as the cloud's may, the file is kept before the first write goes
        // over it.
        const fs::path& file = _isServedBySpare ? _spareFile : _file;
        if (!_isAllowed && !std::ranges::any_of(_toKeep, [&](const Keeping& keeping) { return keeping.File == file; }))
            _toKeep.push_back({file, _servedTextAtStart,
                               fmt::format("The '{0}' in '{1}' will not serve: {2}, and another copy takes its place",
                                           key, file.string(), verdict.Why)});
        return false;
    }

    // The player's own file as the start found it is kept, not what the writes since then made of it. The spare now
    // serves, so it is no longer one to keep.
    std::erase_if(_toKeep, [this](const Keeping& keeping) { return keeping.File == _spareFile; });
    // Only looked at, whether the spare serves is not known yet: another copy may take the place of both.
    _toKeep.push_back({_file, std::move(_textAtStart),
                       isTold ? fmt::format("The '{0}' in '{1}' will not serve: {2}. The one in its spare '{3}' serves "
                                            "in its place",
                                            key, _file.string(), verdict.Why, _spareFile.string())
                              : fmt::format("The '{0}' in '{1}' will not serve: {2}, and another copy takes its place",
                                            key, _file.string(), verdict.Why)});
    Values restored = WithHeldValues(_values);
    EndDisputes();
    if (_isAllowed) {
        if (!Store(restored))
            _values = std::move(restored);
    } else {
        _values = std::move(restored);
        _hasHeldChanges = true;
    }
    return true;
}

void FilePreferences::AllowWrites() {
    if (std::exchange(_isAllowed, true))
        return;
    // The other files of the folder wait for the same moment.
    if (DataDirectoryLock* lock = Platform::Find<DataDirectoryLock>())
        lock->AllowWrites();
    if (_hasHeldChanges || !_toKeep.empty())
        Store(_values, true);
    else
        RemoveLeftovers();
}

std::optional<FilePreferences::Leftover> FilePreferences::FindLeftover(const std::string& key,
                                                                       const Judgement& judge) const {
    std::optional<Leftover> best;
    // Of two whole ones, the later save; one that its reading leaves something out of only where none is whole.
    std::pair<bool, std::optional<DateTime>> bestRank;
    for (const fs::path& file : {_file, _spareFile}) {
        for (const fs::path& temporary : LeftoverTemporariesOfThisMachine(file)) {
            Values entries;
            try {
                const std::optional<std::string> text = ReadFileIfExists(temporary);
                if (!text)
                    continue;
                entries = json::Parse(*text).get<Values>();
            } catch (const std::exception&) {
                // Cut short before it was whole, or no store at all.
                continue;
            }
            entries.erase(AheadKey);
            const auto value = entries.find(key);
            if (value == entries.end())
                continue;
            const Verdict verdict = judge(value->second);
            if (verdict.Is != Verdict::Kind::Sound)
                continue;
            std::pair<bool, std::optional<DateTime>> rank(verdict.Lost.empty(), verdict.Time);
            if (!best || bestRank < rank) {
                best = Leftover{temporary, std::move(entries), verdict.Game};
                bestRank = std::move(rank);
            }
        }
    }
    return best;
}

void FilePreferences::ServeLeftover(Leftover leftover, const std::string& key, const std::string& why) {
    Log::Error("[Preferences] No copy of the '{0}' in '{1}' or its spare '{2}' holds a game that can be read. '{3}', "
               "which a write that was cut short left, holds a whole one and serves in their place",
               key, _file.string(), _spareFile.string(), leftover.File.string());
    // The files that will not serve are kept as the start found them, and say what serves in their place.
    for (Keeping& keeping : _toKeep) {
        if (keeping.File == _file && !_storeWhy.empty())
            keeping.Story =
                fmt::format("'{0}' {1}; '{2}' serves in its place", _file.string(), _storeWhy, leftover.File.string());
    }
    const fs::path& served = _isServedBySpare ? _spareFile : _file;
    if (!why.empty() && std::ranges::none_of(_toKeep, [&](const Keeping& keeping) { return keeping.File == served; }))
        _toKeep.push_back(
            {served, _servedTextAtStart, fmt::format("{0}; '{1}' serves in its place", why, leftover.File.string())});
    _values = std::move(leftover.Entries);
    _servedLeftover = leftover.File;
    if (!leftover.Game.empty())
        _gamesAtStart.push_back(std::move(leftover.Game));
    _isServedBySpare = false;
    _isSpareOfAnotherStore = false;
    _isLost = false;
    _hasHeldChanges = true;
}

void FilePreferences::RemoveLeftovers() {
    if (!std::exchange(_areLeftoversThere, false))
        return;
    // Where one that is to be kept cannot be, they all stay for a later start to look at again.
    if (!KeepWholeLeftovers())
        return;
    RemoveLeftoverTemporaries(_file, true);
    RemoveLeftoverTemporaries(_spareFile, true);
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

void FilePreferences::KeepSpareAsFound(std::string story) {
    _toKeep.push_back({_spareFile, std::move(_spareTextAtStart), std::move(story)});
}

void FilePreferences::EndDisputes() {
    _heldInSpare.clear();
    _textAtStart.clear();
    _spareTextAtStart.clear();
}

namespace {

std::optional<std::string> ReadIfItCan(const fs::path& file) {
    try {
        return ReadFileIfExists(file);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

/// Whether `aside` is one more name of the file that the link `file` leads to, which still has that name: it holds
/// nothing that the other name does not.
bool IsSecondName(const fs::path& aside, const fs::path& file) {
    struct stat kept{};
    struct stat target{};
    return lstat(aside.c_str(), &kept) == 0 && stat(file.c_str(), &target) == 0 && kept.st_dev == target.st_dev &&
           kept.st_ino == target.st_ino && kept.st_nlink > 1;
}

} // namespace

bool FilePreferences::KeepDamaged() {
    while (!_toKeep.empty()) {
        Keeping& keeping = _toKeep.front();
        std::error_code error;
        fs::path kept;
        // A link stays a link, so that the file it leads to gets the saves again; what it held is kept as a plain
        // copy. Whatever could not be read is kept as it stands.
        const bool isLink = keeping.Text && fs::is_symlink(fs::symlink_status(keeping.File, error));
        // Each copy is kept once, under either file's name, and each game once: a later save of its game that is kept
        // already holds all that it does.
        const KeptCopies::Decision decision = keeping.Text ? _kept.Decide(*keeping.Text) : KeptCopies::Decision{};
        if (decision.KeptAs) {
            Log::Error("[Preferences] {0}. {1} kept beside it already, as '{2}'", keeping.Story, decision.Why,
                       decision.KeptAs->string());
            _toKeep.erase(_toKeep.begin());
            continue;
        }
        // The very file is kept under a second name where it can be, so that its own name never stands empty. One that
        // cannot be read is renamed: it would be noted again at each try of a write that fails.
        std::optional<fs::path> aside = keeping.Text ? KeepUnderSecondName(keeping.File) : std::nullopt;
        // The file, or the one that a link leads to, may have been replaced since it was read, as by a tool that keeps
        // folders in step. Through a link, what was read is kept as well then, as a copy; a file of this folder that
        // the tool replaced holds it no more.
        if (const std::optional<std::string> held = aside ? ReadIfItCan(*aside) : keeping.Text; held != keeping.Text) {
            // What took its place is decided on as every other copy: one kept already is not kept again.
            const KeptCopies::Decision placed = held ? _kept.Decide(*held) : KeptCopies::Decision{};
            if (placed.KeptAs && IsSecondName(*aside, keeping.File)) {
                Log::Error("[Preferences] {0}. What took the place of what it held, which was read, is kept beside it "
                           "already, as '{1}'",
                           keeping.Story, placed.KeptAs->string());
                fs::remove(*aside, error);
            } else {
                Log::Error("[Preferences] {0}. '{1}' is kept beside it as '{2}'", keeping.Story, keeping.File.string(),
                           aside->string());
                // It is not kept again when it is found there.
                _kept.Added(*aside, held);
                TellGivenWay(*aside, _kept.Remove(placed.GiveWay));
            }
            error.clear();
            aside.reset();
            if (!isLink) {
                _toKeep.erase(_toKeep.begin());
                continue;
            }
        }
        if (!aside)
            aside = KeepAside(keeping.File, keeping.Text, error);
        if (aside) {
            kept = std::move(*aside);
        } else if (!isLink && error == std::errc::no_such_file_or_directory) {
            // One that is gone already needs no keeping.
            error.clear();
        }
        if (error) {
            // A folder that another game holds now was told of as such.
            if (!std::exchange(_isFailing, true) && !IsTakenByAnotherGame())
                Log::Error("[Preferences] {0}, but '{1}' is damaged and cannot be set aside: {2}. Nothing is written "
                           "until it can be",
                           keeping.Story, keeping.File.string(), error.message());
            return false;
        }
        if (!kept.empty()) {
            Log::Error("[Preferences] {0}. '{1}' is kept beside it as '{2}'", keeping.Story, keeping.File.string(),
                       kept.string());
            _kept.Added(kept, keeping.Text);
            // Only once the later save is kept do the earlier ones go.
            TellGivenWay(kept, _kept.Remove(decision.GiveWay));
        }
        _toKeep.erase(_toKeep.begin());
    }
    return true;
}

bool FilePreferences::KeepWholeLeftovers() {
    // The store holds what serves by now, which may be another copy than the ones judged, as the cloud's. A whole one
    // of its game is what a killed write of it left, unless neither the store nor its spare could be read: then it may
    // hold a later save that no copy has.
    const std::string served = _judge && !(_isWithoutStore && _isSomethingUnread)
                                   ? GameIn(_judge, Find(_judgedKey).value_or(""))
                                   : std::string();
    for (const fs::path& file : {_file, _spareFile}) {
        for (const fs::path& leftover : LeftoverTemporariesOfThisMachine(file)) {
            if (leftover == _servedLeftover)
                continue;
            const std::optional<std::string> text = ReadIfItCan(leftover);
            Values values;
            try {
                if (!text)
                    continue;
                values = json::Parse(*text).get<Values>();
            } catch (const std::exception&) {
                // Cut short before it was whole: it holds no save.
                continue;
            }
            // Which game it holds only the reader tells. Where none judged the copies, it may hold a save that no
            // copy has only where neither the store nor its spare could be read.
            std::string why;
            if (!_judge) {
                if (!_isWithoutStore || !_isSomethingUnread)
                    continue;
                why = fmt::format("neither '{0}' nor its spare '{1}' could be read, and another copy served",
                                  _file.string(), _spareFile.string());
            } else {
                const auto value = values.find(_judgedKey);
                const std::string game = value != values.end() ? GameIn(_judge, value->second) : std::string();
                // One that holds no game, or one of those that the copies held or that serves, is what a write of
                // this game left.
                if (game.empty() || game == served || std::ranges::find(_gamesAtStart, game) != _gamesAtStart.end())
                    continue;
                why = fmt::format("it holds another game than '{0}' and its spare '{1}' held, or the copy that serves",
                                  _file.string(), _spareFile.string());
            }
            const std::string story = fmt::format("'{0}', which a write that was cut short left, holds a whole store "
                                                  "that no other copy may have: {1}",
                                                  leftover.string(), why);
            const KeptCopies::Decision decision = _kept.Decide(*text);
            if (decision.KeptAs) {
                Log::Error("[Preferences] {0}. {1} kept beside it already, as '{2}'", story, decision.Why,
                           decision.KeptAs->string());
                continue;
            }
            // A second name, so that the leftover's own goes with the others and the name kept never stood empty.
            std::error_code error;
            const std::optional<fs::path> kept =
                KeepAsDamaged(file, {.By = CopyToKeep::Kind::SecondName, .From = leftover}, error);
            if (!kept) {
                // Left where it is rather than lost; a later start looks at it again.
                Log::Error("[Preferences] {0}, and it cannot be kept beside it: {1}. It stays as it is", story,
                           error.message());
                return false;
            }
            Log::Error("[Preferences] {0}. It is kept beside it as '{1}'", story, kept->string());
            _kept.Added(*kept, text);
            TellGivenWay(*kept, _kept.Remove(decision.GiveWay));
        }
    }
    return true;
}

void FilePreferences::TellGivenWay(const fs::path& kept, const std::vector<fs::path>& removed) {
    if (removed.size() == 1)
        Log::Warning("[Preferences] '{0}' holds a later save of the game that '{1}' held, which gives way to it and is "
                     "removed",
                     kept.string(), removed.front().string());
    else if (!removed.empty())
        Log::Warning("[Preferences] '{0}' holds a later save of the game that {1} copies kept beside it held, such as "
                     "'{2}', which give way to it and are removed",
                     kept.string(), removed.size(), removed.front().string());
}

bool FilePreferences::NoteOutsideCopy(const fs::path& file, std::optional<std::string>& known) {
    std::optional<std::string> text;
    try {
        text = ReadFileIfExists(file);
    } catch (const FileError&) {
        // What is no regular file the write refuses, and leaves as it is. A regular one that cannot be read, as one
        // too large or that may not be read, would be replaced: it is set aside as it stands.
        std::error_code error;
        const bool isNoted =
            std::ranges::any_of(_toKeep, [&](const Keeping& keeping) { return keeping.File == file && !keeping.Text; });
        if (fs::status(file, error).type() != fs::file_type::regular || isNoted)
            return false;
        _toKeep.push_back(
            {file, std::nullopt,
             fmt::format("'{0}' cannot be read, and this game never wrote what it holds", file.string())});
        return true;
    }
    // A file that is gone holds nothing to keep.
    if (!text || text == known)
        return false;
    // Each copy is kept once, and told once: one that is kept beside already may be written over.
    _toKeep.push_back({file, text,
                       fmt::format("'{0}' holds what this game never read or wrote there, as another game's put in "
                                   "its place while this one ran; this game's saves go on in it",
                                   file.string())});
    known = std::move(text);
    return true;
}

void FilePreferences::WriteOverKnown(const fs::path& file, const std::string& text, std::optional<std::string>& known,
                                     bool isLookDeferred) {
    // What comes out of the swap, where it is no longer what this game knew there, is decided on as every other copy.
    std::optional<std::string> cameOut;
    KeptCopies::Decision decision;
    const KeptBeside keptBeside{
        .Holds =
            [&](const std::string& found) {
                cameOut = found;
                decision = _kept.Decide(found);
                return decision.KeptAs.has_value();
            },
        .IsKeptFile = [this](dev_t device, ino_t inode) { return _kept.IsKeptUnderItsName(device, inode); },
    };
    const auto beforeReplacing = [&] {
        if (!isLookDeferred)
            return true;
        NoteOutsideCopy(file, known);
        return KeepDamaged();
    };
    const std::optional<fs::path> kept = WriteFileOverKnown(file, text, known, keptBeside, _written, beforeReplacing);
    if (!kept && !decision.KeptAs)
        return;
    const std::string story = fmt::format("As this game wrote '{0}', another game's was put in its place, which holds "
                                          "what this game never read or wrote there; this game's saves go on in it",
                                          file.string());
    if (!kept) {
        Log::Error("[Preferences] {0}. {1} kept beside it already, as '{2}'", story, decision.Why,
                   decision.KeptAs->string());
        return;
    }
    Log::Error("[Preferences] {0}. That copy of '{1}' is kept beside it as '{2}'", story, file.string(),
               kept->string());
    _kept.Added(*kept, cameOut);
    TellGivenWay(*kept, _kept.Remove(decision.GiveWay));
}

bool FilePreferences::IsTakenByAnotherGame() const {
    const DataDirectoryLock* lock = Platform::Find<DataDirectoryLock>();
    return lock && lock->IsTaken();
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

bool FilePreferences::Store(Values values, bool isForced) {
    if (values == _values && !isForced && !_hasHeldChanges)
        return true;
    if (!_isAllowed) {
        // Until a progress is loaded, the files stay as the start found them: it may yet stop.
        _values = std::move(values);
        _hasHeldChanges = true;
        return true;
    }

    // Nor a game that this one never read, such as one that a tool which keeps folders in step put in place of a copy.
    // Once a copy was kept for a write that then failed, that write looks for one only where it can replace what
    // stands there: while it fails, it replaces nothing, and keeps nothing anew at each try.
    const bool isStoreNoted = !_isStoreLookDeferred && NoteOutsideCopy(_file, _storeKnown);
    const bool isSpareNoted = !_isSpareLookDeferred && NoteOutsideCopy(_spareFile, _spareKnown);
    // A write must never replace a file that could not be read; the player may still want it.
    if (!KeepDamaged()) {
        _isRefused = true;
        return false;
    }
    _wasLost = std::exchange(_isLost, false) || _wasLost;

    const std::string text = ToJsonText(values);
    // What the next start could not read again must not take the place of copies that it can.
    if (text.size() > LargestDataFile) {
        _isRefused = false;
        _brokenLink.reset();
        if (!std::exchange(_isFailing, true))
            Log::Error("[Preferences] Cannot write '{0}': at {1} bytes the save would pass the cap of {2} MiB that a "
                       "start reads, so the copies there stay as they are",
                       _file.string(), text.size(), LargestDataFile >> 20);
        return false;
    }
    std::optional<FileError> failure;
    try {
        WriteOverKnown(_file, text, _storeKnown, _isStoreLookDeferred);
        _storeKnown = text;
        _isStoreLookDeferred = false;
    } catch (const FileError& error) {
        failure = error;
        _isStoreLookDeferred = _isStoreLookDeferred || isStoreNoted;
    }
    // What stands there could not be kept: nothing is written until it can be.
    if (failure && !_toKeep.empty()) {
        _isRefused = true;
        return false;
    }
    // A value in dispute is settled once it is written anew; until then the spare keeps the one it had.
    std::erase_if(_heldInSpare, [&](const auto& held) {
        const auto old = _values.find(held.first);
        const auto now = values.find(held.first);
        return (old == _values.end()) != (now == values.end()) || (now != values.end() && now->second != old->second);
    });
    // The spare is written even when the store cannot be, as when it is a link into a folder that is gone: the next
    // start finds the progress there.
    try {
        std::string spareText = text;
        if (!_heldInSpare.empty()) {
            spareText = ToJsonText(WithHeldValues(values));
        } else if (failure) {
            Values ahead = values;
            ahead.emplace(AheadKey, _aheadMark);
            spareText = ToJsonText(ahead);
        }
        WriteOverKnown(_spareFile, spareText, _spareKnown, _isSpareLookDeferred);
        _spareKnown = std::move(spareText);
        _isSpareLookDeferred = false;
        // A failing write is told when it begins and when it is mended, not at every try.
        if (std::exchange(_isSpareFailing, false))
            Log::Warning("[Preferences] '{0}' is written again", _spareFile.string());
    } catch (const Error& error) {
        _isSpareLookDeferred = _isSpareLookDeferred || isSpareNoted;
        if (!std::exchange(_isSpareFailing, true))
            Log::Warning("[Preferences] {0}", error.what());
    }
    if (failure) {
        _isRefused = failure->IsRefused();
        std::error_code error;
        _brokenLink = fs::is_symlink(fs::symlink_status(_file, error)) ? std::optional<std::string>(failure->what())
                                                                       : std::nullopt;
        // Callers try again every frame.
        if (!std::exchange(_isFailing, true))
            Log::Error("[Preferences] {0}", failure->what());
        return false;
    }
    _aheadMark = MarkOf(values);
    _values = std::move(values);
    _hasHeldChanges = false;
    RemoveLeftovers();
    if (std::exchange(_isFailing, false))
        Log::Warning("[Preferences] '{0}' is written again", _file.string());
    _isRefused = false;
    _brokenLink.reset();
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
