#include "services/progress/SavedRange.h"

namespace services {
namespace {

/// How many of the places lie in each section, as "3000 of Battles, 1 of Player", in the order first met.
std::string CountsBySection(const std::vector<std::string>& places) {
    std::vector<std::pair<std::string_view, size_t>> counts;
    for (const std::string& place : places) {
        const std::string_view section = std::string_view(place).substr(0, place.find_first_of(".["));
        const auto found = std::ranges::find(counts, section, &std::pair<std::string_view, size_t>::first);
        if (found != counts.end())
            ++found->second;
        else
            counts.emplace_back(section, 1);
    }
    std::vector<std::string> parts;
    for (const auto& [section, count] : counts)
        parts.push_back(fmt::format("{0} of {1}", count, section));
    return fmt::format("{0}", fmt::join(parts, ", "));
}

/// Each told in a line of its own where there are at most `mostEach`, else all in one line.
void TellAll(const std::vector<std::string>& places, const std::vector<std::string>& named, size_t mostEach,
             std::string_view what) {
    if (places.size() <= mostEach) {
        for (const std::string& told : named)
            Log::Warning("[ProgressRepair] {0}", told);
        return;
    }
    const std::string more =
        places.size() > named.size() ? fmt::format("; and {0} more", places.size() - named.size()) : "";
    const std::string names = fmt::format("{0}", fmt::join(named, "; "));
    Log::Warning("[ProgressRepair] {0} {1}, {2}: {3}{4}", places.size(), what, CountsBySection(places), names, more);
}

} // namespace

void SavedRange::Tell(std::string_view field, std::string told) {
    if (!_reading) {
        Log::Warning("[ProgressRepair] {0}", told);
        return;
    }
    _reading->NoteChanged(std::string(field));
    _reading->_repairedFields.emplace_back(field);
    if (_reading->_repaired.size() < Reading::MostValuesTold)
        _reading->_repaired.push_back(std::move(told));
}

std::vector<std::string> SavedRange::Reading::Lost() const {
    std::vector<std::string> lost = _lost;
    lost.insert(lost.end(), _changed.begin(), _changed.end());
    return lost;
}

void SavedRange::Reading::ReportTheRest() {
    for (const auto& [field, read] : std::exchange(_asStored, {}))
        Tell(field, fmt::format("{0} was {1}, out of its range, and is now {2}", field, read.first, read.second));
    TellAll(_lost, _leftOut, 1,
            "members of the progress cannot be read or name nothing that the game holds, and are "
            "left out or read as new");
    // Where they are told in one line, a few name them.
    if (_repairedFields.size() > MostValuesTold)
        _repaired.resize(MostNamed);
    TellAll(_repairedFields, _repaired, MostValuesTold,
            "values of the progress were out of their range, and are "
            "brought into it");
    _leftOut.clear();
    _repairedFields.clear();
    _repaired.clear();
}

} // namespace services
