#include "host/services/KeptCopies.h"

#include "engine/core/Fields.h"
#include "host/services/Crypto.h"
#include "host/services/Files.h"

#include <sys/stat.h>

namespace host {

namespace fs = std::filesystem;
using engine::Verdict;

KeptCopies::KeptCopies(std::vector<fs::path> files) : _files(std::move(files)) {}

void KeptCopies::JudgeBy(std::string key, Judge judge) {
    _key = std::move(key);
    _judge = std::move(judge);
    // What was noted of the games, if anything, was noted by another judge.
    _isLookedThrough = false;
    _copies.clear();
}

KeptCopies::Copy KeptCopies::Noted(const std::string& text) {
    return {.Size = text.size(), .Digest = crypto::Digest(text)};
}

KeptCopies::Copy KeptCopies::Judged(const std::string& text) const {
    Copy copy = Noted(text);
    copy.IsJudged = true;
    if (!_judge)
        return copy;
    std::string value;
    try {
        const auto values = engine::json::Parse(text).get<std::map<std::string, std::string>>();
        const auto found = values.find(_key);
        if (found == values.end())
            return copy;
        value = found->second;
    } catch (const std::exception&) {
        return copy;
    }
    // Only a save that its reading left whole holds all that an earlier one of its game held.
    const engine::OnlyLooking looking;
    Verdict verdict;
    try {
        verdict = _judge(value);
    } catch (const std::exception&) {
        // A judge that fails on it tells nothing of its game: it is kept as any other copy, and gives way to none.
        return copy;
    }
    if (verdict.Is == Verdict::Kind::Sound && verdict.Lost.empty() && !verdict.Game.empty() &&
        (verdict.Time || verdict.TimeAsSaved)) {
        copy.Game = verdict.Game;
        copy.Time = verdict.Time ? verdict.Time : verdict.TimeAsSaved;
        copy.IsBeyond = !verdict.Time;
    }
    return copy;
}

void KeptCopies::LookThrough() {
    if (std::exchange(_isLookedThrough, true) || _files.empty())
        return;
    std::error_code listing;
    for (fs::directory_iterator entry(_files.front().parent_path(), listing), end; !listing && entry != end;
         entry.increment(listing)) {
        const std::string name = entry->path().filename().string();
        const bool isKept = std::ranges::any_of(_files, [&](const fs::path& file) {
            const std::string prefix = file.filename().string() + ".damaged-";
            return name.size() > prefix.size() && name.starts_with(prefix) &&
                   std::ranges::all_of(name.substr(prefix.size()),
                                       [](char letter) { return letter >= '0' && letter <= '9'; });
        });
        std::error_code error;
        if (!isKept || fs::symlink_status(entry->path(), error).type() != fs::file_type::regular || error)
            continue;
        Copy copy{.IsJudged = true};
        try {
            if (const std::optional<std::string> text = ReadFileIfExists(entry->path()))
                copy = Judged(*text);
            else
                continue;
        } catch (const FileError&) {
            // What cannot be read holds no game that can be told, and matches nothing.
        }
        NoteFile(entry->path(), copy);
        _copies.emplace(entry->path(), copy);
    }
}

void KeptCopies::JudgeGames() {
    for (auto copy = _copies.begin(); copy != _copies.end();) {
        const auto next = std::next(copy);
        if (!copy->second.IsJudged) {
            std::optional<std::string> text;
            try {
                text = ReadFileIfExists(copy->first);
            } catch (const FileError&) {
            }
            // One that no longer holds what was noted of it is forgotten.
            if (text && Noted(*text).Digest == copy->second.Digest) {
                Copy judged = Judged(*text);
                judged.Device = copy->second.Device;
                judged.Inode = copy->second.Inode;
                copy->second = std::move(judged);
            } else
                _copies.erase(copy);
        }
        copy = next;
    }
}

bool KeptCopies::StillHolds(const fs::path& kept, const Copy& copy, const std::string* text) {
    if (!copy.Digest)
        return false;
    std::error_code error;
    if (fs::symlink_status(kept, error).type() != fs::file_type::regular || fs::file_size(kept, error) != copy.Size ||
        error)
        return false;
    try {
        const std::optional<std::string> held = ReadFileIfExists(kept);
        return held && (text ? *held == *text : crypto::Digest(*held) == *copy.Digest);
    } catch (const FileError&) {
        return false;
    }
}

KeptCopies::Decision KeptCopies::Decide(const std::string& text) {
    LookThrough();
    const Copy noted = Noted(text);
    // The player may have removed or changed a kept copy since it was noted: each is looked at again before it is
    // relied on, and forgotten where it no longer holds what it did.
    const auto holds = [this](auto found, const std::string* bytes = nullptr) {
        if (StillHolds(found->first, found->second, bytes))
            return true;
        _copies.erase(found);
        return false;
    };
    // Nothing empty is kept already: it may be a file that its writer has only begun, and finishes under a name that
    // is kept.
    for (auto copy = _copies.begin(); !text.empty() && copy != _copies.end();) {
        const auto next = std::next(copy);
        if (copy->second.Digest == noted.Digest && copy->second.Size == noted.Size && holds(copy, &text))
            return {copy->first, "What it holds is", {}};
        copy = next;
    }
    const Copy judged = Judged(text);
    // It is likely to be kept next, and need not be judged again then.
    _lastJudged = judged;
    if (judged.Game.empty())
        return {};
    JudgeGames();
    Decision decision;
    for (auto copy = _copies.begin(); copy != _copies.end();) {
        const auto next = std::next(copy);
        // A time beyond the installation's is weighed only against another such.
        if (copy->second.Game == judged.Game && copy->second.IsBeyond == judged.IsBeyond) {
            if (*judged.Time < *copy->second.Time && holds(copy))
                return {copy->first, "A later save of its game is", {}};
            if (*copy->second.Time < *judged.Time)
                decision.GiveWay.push_back(copy->first);
        }
        copy = next;
    }
    return decision;
}

void KeptCopies::Added(const fs::path& kept, const std::optional<std::string>& text) {
    // Before the first keeping the folder is looked through, which finds this one too.
    if (!_isLookedThrough)
        return;
    Copy copy = text ? Noted(*text) : Copy{.IsJudged = true};
    if (_lastJudged && text && _lastJudged->Digest == copy.Digest && _lastJudged->Size == copy.Size)
        copy = *_lastJudged;
    NoteFile(kept, copy);
    _copies.insert_or_assign(kept, std::move(copy));
}

void KeptCopies::NoteFile(const fs::path& kept, Copy& copy) {
    struct stat status{};
    if (lstat(kept.c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
        copy.Device = status.st_dev;
        copy.Inode = status.st_ino;
    }
}

bool KeptCopies::IsKeptUnderItsName(dev_t device, ino_t inode) {
    LookThrough();
    for (const auto& [kept, copy] : _copies) {
        if (copy.Device != device || copy.Inode != inode)
            continue;
        // The player may have removed or replaced it since it was noted.
        struct stat status{};
        if (lstat(kept.c_str(), &status) == 0 && status.st_dev == device && status.st_ino == inode)
            return true;
    }
    return false;
}

std::vector<fs::path> KeptCopies::Remove(const std::vector<fs::path>& giveWay) {
    std::vector<fs::path> removed;
    for (const fs::path& kept : giveWay) {
        const auto copy = _copies.find(kept);
        if (copy == _copies.end() || !StillHolds(kept, copy->second))
            continue;
        std::error_code error;
        if (fs::remove(kept, error))
            removed.push_back(kept);
        _copies.erase(copy);
    }
    return removed;
}

} // namespace host
