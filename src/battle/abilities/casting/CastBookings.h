#pragma once

#include <unordered_set>

namespace battle {

/// The casts that have booked their damage on their target ahead, by id, so that a cast dropped before it lands gives
/// back what it booked, and only that. A replacement for a lost cast books nothing and so is never among them.
class CastBookings final {
public:
    void Add(int castId) { _castIds.insert(castId); }
    /// Whether the cast had booked; either way it is forgotten, since a cast is launched or dropped only once.
    bool Take(int castId) { return _castIds.erase(castId) > 0; }

private:
    std::unordered_set<int> _castIds;
};

} // namespace battle
