#pragma once

#include "framework/Prelude.h"

namespace framework {

/// What the game remembers of the clock, kept in the progress so that it outlasts a restart.
///
/// The progress keeps the times of things that have happened: a restore, a mining, the last advert. When the clock is
/// set back they lie ahead of it, and are moved back as far as the clock went, so that no wait lasts until the clock
/// catches up and what had run of one (part of a restore period, say) stays run. The stretch that the clock went back
/// over was counted once already, before it went back. So once the clock is past it again, every such time written or
/// moved back while the clock ran behind moves on by the whole stretch, though never past now: time that really passes
/// with the clock set back counts once, a clock set back and forward again counts nothing twice, and a clock that is
/// only ever set forward counts as it always did.
class ClockMemory {
public:
    /// Notes a reading of the clock.
    void See(DateTime now);
    /// What to read, now, in place of the stored time `happened` of something that has happened.
    DateTime Seen(DateTime happened, DateTime now) const;
    /// The same, for storing in place of `happened`. It notes `now`.
    DateTime Follow(DateTime happened, DateTime now);

private:
    bool HasSetBack() const { return _setBackFrom && _setBackTo && *_setBackTo <= *_setBackFrom; }
    /// The clock has not yet come back to where it last went back from.
    bool RunsBehind() const { return HasSetBack() && _latestSeen && *_latestSeen < *_setBackFrom; }

    /// The latest reading noted.
    std::optional<DateTime> _latestSeen;
    /// The last stretch that the clock went back over: from the latest reading before it, down by as much as the clock
    /// went back, all the moves back together until it came past that reading again.
    std::optional<DateTime> _setBackFrom;
    std::optional<DateTime> _setBackTo;
    /// The latest reading before the clock last went back. A time ahead of the clock keeps its distance from it; older
    /// moves back are left out, since a time written between them was not written before them.
    std::optional<DateTime> _lastSetBackFrom;
    /// The latest reading while the clock ran behind, which no time written then passes.
    std::optional<DateTime> _latestSeenBehind;

    FIELDS(_latestSeen, _setBackFrom, _setBackTo, _lastSetBackFrom, _latestSeenBehind)
};

} // namespace framework
