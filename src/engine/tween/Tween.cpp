/*
 * Plays eased changes over time, alone or nested in sequences. A `Tween` is a handle whose copies
 * share one `State`, and its setters change that state while it is active. Each tween pass the
 * runner seeks the top-level states forward; `Seek` finds the loop, eases the share, applies it
 * and seeks the children, which take their time from the parent alone. `End` takes effect once,
 * whether the tween ran out, was killed, lost its owner or threw, and it resumes the waiters each
 * time.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tasks/Signal.h"

#include <algorithm>
#include <cmath>

namespace engine {

struct Tween::State {
    struct Child {
        float Start = 0;
        std::shared_ptr<State> Inner;
    };

    LifeToken OwnerLife;
    /// The length of one loop.
    float Duration = 0;
    float Delay = 0;
    int Loops = 1;
    LoopType Looping = LoopType::Restart;
    Ease Easing = Ease::OutQuad;
    std::optional<Curve> EasingCurve;
    bool IsUnscaled = false;
    std::function<void(float)> Apply;
    Action Completed;

    /// In order of their starts.
    std::vector<Child> Children;
    float LastAppendTime = 0;

    bool IsActive = true;
    bool IsNested = false;
    /// Seconds since it was made, or since its start in its sequence; negative until it is first shown.
    float Position = -1;
    int Loop = 0;
    Signal Ended;

    // The delay counts once, not per loop: a delay of 1 with three loops of 2 seconds makes 7.
    float TotalTime() const { return Delay + Duration * static_cast<float>(std::max(Loops, 1)); }
    bool IsAtEnd() const { return Loops != Endless && Position >= TotalTime(); }

    /// Shows the moment `position`, and ends the tween if that is its last.
    void Seek(float position) {
        if (!OwnerLife.Target())
            End(false);
        if (!IsActive)
            return;
        // A tween that was at its end and still is must not be shown or completed again, as
        // happens to a child while its sequence plays on.
        const bool wasAtEnd = IsAtEnd();
        Position = position;
        if (position < Delay || (wasAtEnd && IsAtEnd()))
            return;
        ShowLoopAt(position - Delay);
        // `Apply` or a child's callback may have killed the tween meanwhile.
        if (!IsAtEnd() || !IsActive)
            return;
        // A nested tween stays active after its last moment, since its sequence may loop and play
        // it again. Its callback is called unguarded, so during a pass an exception from it ends
        // the whole sequence.
        if (!IsNested)
            End(true);
        else if (Completed)
            Completed();
    }

    void ShowLoopAt(float time) {
        // A length of 0 counts as the last loop too, which avoids dividing by it.
        const bool isLast = IsAtEnd() || Duration <= 0;
        const int loop = isLast ? std::max(Loops, 1) - 1 : math::FloorToInt(time / Duration);
        // Before a sequence starts over, the old loop is shown to its end so that children the
        // frame skipped still complete, then all are rewound. This happens once, however many
        // loops one step crosses.
        if (loop != std::exchange(Loop, loop) && Looping == LoopType::Restart && !Children.empty()) {
            Show(1);
            Rewind();
        }
        const float share = isLast ? 1 : time / Duration - static_cast<float>(loop);
        // With loops of 2 seconds, time 3.5 is loop 1 at share 0.75, which `Yoyo` shows as 0.25.
        // An even number of `Yoyo` loops thus ends back at share 0.
        Show(Looping == LoopType::Yoyo && loop % 2 == 1 ? 1 - share : share);
    }

    void Show(float share) {
        const float eased = EasingCurve ? EasingCurve->Evaluate(share) : Eased(Easing, share);
        if (Apply)
            Apply(eased);
        for (size_t i = 0; i < Children.size() && IsActive; ++i) {
            // A copy, because a callback may insert children and move the vector's elements.
            const Child child = Children[i];
            // At the full share children get their whole length directly, so neither rounding nor
            // a curve that ends short of 1 leaves them unfinished.
            const float time = share >= 1 ? child.Inner->TotalTime() : eased * Duration - child.Start;
            // A child whose start lies ahead is left alone unless it has been shown before. In
            // that case time has run backwards past its start, and it is put back to its first
            // moment.
            if (time >= 0 || child.Inner->Position >= 0)
                child.Inner->Seek(std::max(time, 0.0f));
        }
    }

    // Resets the positions without showing anything, so that the children count as not yet shown.
    // Clearing `Loop` keeps a nested sequence from taking its restart for a change of loop.
    void Rewind() {
        for (const Child& child : Children) {
            child.Inner->Position = -1;
            child.Inner->Loop = 0;
            child.Inner->Rewind();
        }
    }

    void End(bool isCompleted) {
        // Set before any callback runs, so a callback that kills or completes the same tween finds
        // it already ended.
        if (!std::exchange(IsActive, false))
            return;
        for (const Child& child : Children)
            child.Inner->End(false);
        if (isCompleted && Completed && OwnerLife.Target())
            Log::Guard(Completed);
        Ended.Fire();
    }

    // Resumes on every kind of ending, so the awaiter cannot tell a kill from a completion. The
    // copied pointer keeps the signal alive, as a destroyed one would leave the waiter hanging.
    static Task<> WaitFor(std::shared_ptr<State> state) {
        if (state && state->IsActive)
            co_await state->Ended;
    }
};

/// Advances every tween that is not part of a sequence.
struct Tween::Runner {
    std::vector<std::shared_ptr<State>> Running;
    Subscription Pass = Engine::Current().On(Phase::Tweens, [this] { Update(); });

    void Update() {
        // Tweens that callbacks start wait for the next pass.
        for (size_t i = 0, count = Running.size(); i < count; ++i) {
            // A copy of the pointer, since callbacks may start tweens and make the vector
            // reallocate.
            const std::shared_ptr<State> state = Running[i];
            if (state->IsNested)
                continue;
            try {
                const float seconds = state->IsUnscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
                // The first step counts from 0, not from the -1 that marks an unshown tween. At
                // 0.02 seconds a frame the first moment shown is 0.02.
                state->Seek(std::max(state->Position, 0.0f) + seconds);
            } catch (const std::exception& exception) {
                Log::Exception(exception);
                state->End(false);
            }
        }
        std::erase_if(Running, [](const auto& state) { return !state->IsActive || state->IsNested; });
    }
};

Tween::Tween() = default;
Tween::Tween(const Tween&) = default;
Tween& Tween::operator=(const Tween&) = default;
Tween::~Tween() = default;
Tween::Tween(std::shared_ptr<State> state) : _state(std::move(state)) {}

Tween Tween::Progress(const Tracked& owner, float seconds, std::function<void(float)> apply) {
    auto state = std::make_shared<State>();
    state->OwnerLife = owner.Life();
    state->Duration = std::max(seconds, 0.0f);
    state->Apply = std::move(apply);
    // Registering is all it takes to start; `apply` is first called in a later tween pass, which
    // leaves the caller time to chain settings.
    Local<Runner>().Running.push_back(state);
    return Tween(std::move(state));
}

Tween Tween::Sequence(const Tracked& owner) {
    // Starts with no length and grows with each insertion. The linear ease lets the children's
    // time run evenly; another ease would bend the time of all of them.
    return Progress(owner, 0, {}).SetEase(Ease::Linear);
}

Tween Tween::SetEase(Ease ease) const {
    if (IsActive()) {
        _state->Easing = ease;
        // A curve takes precedence over the ease when shown, so it has to go for the new ease to
        // count.
        _state->EasingCurve.reset();
    }
    return *this;
}

Tween Tween::SetEase(Curve curve) const {
    if (IsActive())
        _state->EasingCurve = std::move(curve);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (IsActive())
        _state->Delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (IsActive()) {
        _state->Loops = count;
        _state->Looping = type;
    }
    return *this;
}

Tween Tween::SetUnscaled(bool isUnscaled) const {
    if (IsActive())
        _state->IsUnscaled = isUnscaled;
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    if (IsActive())
        _state->Completed = std::move(action);
    return *this;
}

// Appending 0.5 seconds and then 1 second with a delay of 0.2 starts the second at 0.5 and makes
// the length 1.7. A `Join` after that also starts at 0.5.
Tween Tween::Append(const Tween& tween) const {
    if (IsActive())
        _state->LastAppendTime = _state->Duration;
    return Join(tween);
}

Tween Tween::Join(const Tween& tween) const {
    return IsActive() ? Insert(_state->LastAppendTime, tween) : *this;
}

Tween Tween::Insert(float time, const Tween& tween) const {
    if (!IsActive() || !tween.IsActive())
        return *this;
    // Two parents would fight over one position, and an endless child has no total time to add to
    // the length.
    if (tween._state->IsNested || tween._state == _state || tween._state->Loops == Endless)
        Fail("A sequence takes only finite tweens that belong to no sequence yet");
    time = std::max(time, 0.0f);
    tween._state->IsNested = true;
    auto& children = _state->Children;
    // Goes behind children with the same start, so callbacks placed at one moment run in the order
    // they were added.
    children.insert(std::ranges::upper_bound(children, time, {}, &State::Child::Start), {time, tween._state});
    // Measured once, here: a delay or loops set on the child afterwards do not lengthen the
    // sequence.
    _state->Duration = std::max(_state->Duration, time + tween._state->TotalTime());
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    if (IsActive()) {
        // A `Join` after an interval starts where the interval begins, while an `Append` starts
        // where it ends.
        _state->LastAppendTime = _state->Duration;
        _state->Duration += std::max(seconds, 0.0f);
    }
    return *this;
}

Tween Tween::PrependInterval(float seconds) const {
    if (IsActive() && seconds > 0) {
        for (State::Child& child : _state->Children)
            child.Start += seconds;
        // Moves along with the children, so that a later `Join` still lines up with the last
        // appended tween.
        _state->LastAppendTime += seconds;
        _state->Duration += seconds;
    }
    return *this;
}

Tween Tween::AppendCallback(Action action) const {
    // The callback is the completion of a child of no length. `IsActive` has just found the owner
    // alive, so the target can be dereferenced.
    return IsActive() ? Append(Progress(*_state->OwnerLife.Target(), 0, {}).OnComplete(std::move(action))) : *this;
}

bool Tween::IsActive() const {
    return _state && _state->IsActive && _state->OwnerLife.Target();
}

// Callbacks and awaiters may overwrite this very handle, so both endings work on a copy.

void Tween::Kill() const {
    if (const std::shared_ptr<State> state = _state)
        state->End(false);
}

void Tween::Complete() const {
    const std::shared_ptr<State> state = _state;
    if (!state)
        return;
    // An endless tween has no last moment to seek, so it is cut down to one loop first.
    if (state->Loops == Endless)
        state->Loops = 1;
    state->Seek(state->TotalTime());
    // Needed for a tween inside a sequence, which `Seek` leaves active; for one that has already
    // ended it does nothing.
    state->End(false);
}

void Tween::KillAll(const Tracked& owner) {
    // Walks a copy of the list, because waiters resumed by `End` may start new tweens.
    for (const std::shared_ptr<State>& state : std::vector(Local<Runner>().Running)) {
        if (state->OwnerLife == owner.Life())
            state->End(false);
    }
}

Task<> Tween::Wait() const {
    return State::WaitFor(_state);
}

} // namespace engine
