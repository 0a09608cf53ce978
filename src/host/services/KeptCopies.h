#pragma once

// Rule 2 of how a save is kept safe: "Each copy is kept once, and each game once." Of two kept saves of one game, the
// earlier gives way to the later once that is kept, and is not kept after it.

#include "engine/platform/Preferences.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace host {

/// The copies kept beside a store and its spare, `<file>.damaged-N`, so that each game is kept once: a copy identical
/// to one kept under either name is not kept again, and of two saves of one game only the later stays. Two saves are
/// of one game where their progress began at the same moment, and the one whose game's time is strictly earlier holds
/// nothing that the later one lacks, so it gives way to it. Which game a copy holds only the progress's reader can
/// tell, through the judge that it gives. A game's time beyond what the installation has reached, as of a game whose
/// clock runs ahead, is trusted only against another such: of two of those, the earlier gives way to the later, but
/// neither makes one within the installation's time give way, nor goes unkept beside one. Nothing empty is ever kept
/// already: it may be a file that its writer has only begun.
///
/// The folder is looked through once, at the first keeping of a run; from then on every keeping and removal is noted
/// here, so that a keeping costs the same beside ten copies as beside ten thousand.
class KeptCopies {
public:
    using Judge = std::function<engine::Verdict(const std::string&)>;

    /// The files whose kept copies these are, all in one folder.
    explicit KeptCopies(std::vector<std::filesystem::path> files);

    /// How to tell the game of a copy: by its value under `key`, judged by `judge`.
    void JudgeBy(std::string key, Judge judge);

    /// What keeping a copy that holds `text` comes to.
    struct Decision {
        /// It need not be kept: a copy kept beside already holds it, or a later save of its game.
        std::optional<std::filesystem::path> KeptAs;
        /// Why not, in the player's words: "What it holds is", or "A later save of its game is".
        std::string Why;
        /// The kept earlier saves of its game, which give way once it is kept.
        std::vector<std::filesystem::path> GiveWay;
    };
    Decision Decide(const std::string& text);
    /// Whether the file of that device and inode is one of the copies kept, under the name it is kept by: a file that
    /// has that name too loses nothing when another of its names goes.
    bool IsKeptUnderItsName(dev_t device, ino_t inode);

    /// A copy was kept under `kept`, holding `text` where it could be read.
    void Added(const std::filesystem::path& kept, const std::optional<std::string>& text);
    /// Removes the copies that give way, each only while it still holds what was judged; the names of those removed.
    std::vector<std::filesystem::path> Remove(const std::vector<std::filesystem::path>& giveWay);

private:
    struct Copy {
        uintmax_t Size = 0;
        /// None where it could not be read.
        std::optional<std::string> Digest;
        /// The moment its game began, and its game's time, where it holds a progress that its reading left whole and
        /// that says both.
        std::string Game;
        std::optional<engine::DateTime> Time;
        /// That time lies beyond what the installation had reached when it was judged.
        bool IsBeyond = false;
        bool IsJudged = false;
        /// Which file the system knows it as, where it was looked at.
        dev_t Device = 0;
        ino_t Inode = 0;
    };

    void LookThrough();
    /// Judges the games of the copies not judged yet.
    void JudgeGames();
    static Copy Noted(const std::string& text);
    /// Notes which file the system knows `kept` as.
    static void NoteFile(const std::filesystem::path& kept, Copy& copy);
    Copy Judged(const std::string& text) const;
    /// Whether the file still holds what was noted of it; `text`, where it is known, is compared byte for byte.
    static bool StillHolds(const std::filesystem::path& kept, const Copy& copy, const std::string* text = nullptr);

    std::vector<std::filesystem::path> _files;
    std::string _key;
    Judge _judge;
    bool _isLookedThrough = false;
    std::map<std::filesystem::path, Copy> _copies;
    /// The copy that was last judged, which is likely to be kept next.
    std::optional<Copy> _lastJudged;
};

} // namespace host
