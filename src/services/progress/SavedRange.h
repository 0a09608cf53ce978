#pragma once

#include "framework/Prelude.h"

#include <limits>
#include <set>

namespace services {

/// Brings a number read from a saved progress back into the range that the game knows for it. A hand-edited or
/// damaged save may hold anything, and a number out of its range either stops the game or pays out absurdly.
/// Each number moved is logged with the field it was read from, so that a player's report shows what was repaired.
class SavedRange {
public:
    template <class T>
    static void Bound(T& value, T low, T high, std::string_view field) {
        const T repaired = std::clamp(value, low, high);
        if (repaired != value)
            Report(field, fmt::format("{0}", value), fmt::format("{0}", repaired));
        value = repaired;
    }

    template <class T>
    static void AtLeast(T& value, T low, std::string_view field) {
        Bound(value, low, std::numeric_limits<T>::max(), field);
    }

    /// An enumeration becomes the defined value nearest to its number; the lower one of two as near.
    template <class E>
        requires std::is_enum_v<E>
    static void ToNearest(E& value, const std::vector<E>& defined, std::string_view field) {
        if (defined.empty() || std::ranges::find(defined, value) != defined.end())
            return;
        const auto distance = [&](E candidate) {
            return std::abs(int64_t{static_cast<int>(candidate)} - static_cast<int>(value));
        };
        E nearest = defined.front();
        for (const E candidate : defined) {
            if (distance(candidate) < distance(nearest) ||
                (distance(candidate) == distance(nearest) && candidate < nearest))
                nearest = candidate;
        }
        Report(field, std::to_string(static_cast<int>(value)), std::to_string(static_cast<int>(nearest)));
        value = nearest;
    }

    /// No save was written before this day. A saved time of something that happened before it was never set, or was
    /// edited by hand.
    static DateTime FirstSavedDay() { return DateTime::FromParts(2000, 1, 1); }

    /// For a field whose repair comes once the reading is over, as the gold mine's times against the game's time: what
    /// the reading made of its value is left for that repair to tell, with the value as stored.
    static void LeaveToItsField(std::string_view field) {
        if (!_reading)
            return;
        if (auto held = _reading->_asStored.extract(std::string(field)))
            _toldByItsField.insert_or_assign(std::move(held.key()), std::move(held.mapped().first));
    }

    /// The reading brought the field's value into its type, and left it to the field's repair.
    static bool IsLeftToItsField(std::string_view field) { return _toldByItsField.contains(std::string(field)); }

    /// Tells a repair in words of its own, as one that drops what names nothing: at once, but not while the reading
    /// only looks at a copy.
    static void Warn(std::string_view told) {
        if (!_reading || _reading->_isTold)
            Log::Warning("[ProgressRepair] {0}", told);
    }

    /// Logs a repair that the helpers above can't make, such as one that takes a value from elsewhere.
    static void Report(std::string_view field, const std::string& read, const std::string& repaired) {
        std::string stored = read;
        if (_reading) {
            // A value that the reading brought into its type is told once, as the save held it.
            if (const auto found = _reading->_asStored.find(std::string(field)); found != _reading->_asStored.end()) {
                stored = found->second.first;
                _reading->_asStored.erase(found);
            }
        }
        if (const auto found = _toldByItsField.find(std::string(field)); found != _toldByItsField.end()) {
            stored = found->second;
            _toldByItsField.erase(found);
        }
        Tell(field, fmt::format("{0} was {1}, out of its range, and is now {2}", field, stored, repaired));
    }

    /// Spans the reading and the repair of one progress. A value beyond its type, such as a whole number beyond 32
    /// bits, is brought into it as it is read, rather than losing the whole progress to it; the repair of its field, if
    /// it has one, then brings it into its own range. Either way it is told once, with the value as it was stored. A
    /// value that cannot be read at all is told and left out.
    class Reading {
    public:
        /// `isTold` false, for a copy that is only looked at: what the last reading that is told left for its fields
        /// stays for them.
        explicit Reading(bool isTold = true)
            : _repairs(
                  [this](const std::string& place, const std::string& stored, const std::string& repaired,
                         bool byItsField) {
                      // Kept for a repair that may come once the reading is over, as the gold mine's does; a few are
                      // all that a progress holds.
                      constexpr size_t MostKept = 64;
                      NoteChanged(place);
                      if (!byItsField)
                          _asStored.emplace(place, std::pair(stored, repaired));
                      else if (_toldByItsField.size() < MostKept)
                          _toldByItsField.insert_or_assign(place, stored);
                  },
                  [this](const std::string& place, const std::string& what) {
                      _lost.push_back(place);
                      if (_leftOut.size() < MostNamed)
                          _leftOut.push_back(fmt::format("{0} {1}", place, what));
                  }),
              _outer(std::exchange(_reading, this)),
              _isTold(isTold) {
            // What an earlier reading left for its fields is not of this progress.
            _toldBefore = std::exchange(_toldByItsField, {});
        }
        Reading(const Reading&) = delete;
        Reading& operator=(const Reading&) = delete;
        ~Reading() {
            _reading = _outer;
            if (!_isTold)
                _toldByItsField = std::move(_toldBefore);
        }

        /// How the progress is to be read.
        ReadContext Context() { return {.Repairs = &_repairs}; }
        /// The places of what could not be read and is left out or reads as new, such as "Champions", and then of
        /// the values that the reading or the repairs brought into range, such as "Resources._resources[Gold]": the
        /// game never writes one that they change, so what the copy held there is lost as well.
        std::vector<std::string> Lost() const;
        /// Tells what the reading left out, and the values that it and the repairs brought into range, the values that
        /// no repair of their fields took up each as its type holds it. A damage that spreads over thousands of members
        /// is told in one line for each, with how many and where, naming a few.
        void ReportTheRest();

    private:
        friend class SavedRange;

        /// A few are named where many are told in one line.
        static constexpr size_t MostNamed = 3;
        /// Up to this many repaired values are told each in a line of its own, as in a save edited by hand; a loss
        /// only says that something is gone, and is told in a line of its own only when it is the one.
        static constexpr size_t MostValuesTold = 64;

        /// Each place once, however many repairs its value went through.
        void NoteChanged(const std::string& place) {
            if (_changedPlaces.insert(place).second)
                _changed.push_back(place);
        }

        engine::NumberRepairs _repairs;
        /// The value as stored, and what its type made of it.
        std::map<std::string, std::pair<std::string, std::string>> _asStored;
        std::vector<std::string> _lost;
        /// The first few losses, as told.
        std::vector<std::string> _leftOut;
        /// The fields of the values that the repairs brought into range, and the first few as told.
        std::vector<std::string> _repairedFields;
        std::vector<std::string> _repaired;
        /// The places of the values brought into range, in the order met, which the telling does not clear.
        std::vector<std::string> _changed;
        std::set<std::string> _changedPlaces;
        Reading* _outer;
        bool _isTold;
        std::map<std::string, std::string> _toldBefore;
    };

private:
    /// Told at once outside a reading; within one, with the rest of its repairs once it is over.
    static void Tell(std::string_view field, std::string told);

    static inline Reading* _reading = nullptr;
    /// Values as stored that their fields' repairs tell.
    static inline std::map<std::string, std::string> _toldByItsField;
};

} // namespace services
