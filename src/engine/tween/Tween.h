#pragma once

#include "engine/core/Event.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Curve.h"

#include <memory>

namespace engine {

enum class LoopType { Restart, Yoyo };

/// A handle to a running animation of one value, or to a sequence of such animations.
///
/// A tween plays by itself from the next tween pass on, whether or not its handle is kept, and dies with its owner.
/// It eases `OutQuad` and follows the game's time scale unless told otherwise. A default handle, like one whose tween
/// has ended, is inactive and ignores every call. "engine/tween/Tweens.h" has ready-made ones for scene objects.
class Tween {
public:
    static constexpr int Endless = -1;

    Tween();
    Tween(const Tween&);
    Tween& operator=(const Tween&);
    ~Tween();

    /// Calls `apply` with the eased progress, from 0 to 1.
    static Tween Progress(const Tracked& owner, float seconds, std::function<void(float)> apply);

    /// Between two numbers, vectors or colours. Whole numbers are rounded.
    template <class T>
    static Tween Value(const Tracked& owner, T from, T to, float seconds,
                       std::type_identity_t<std::function<void(T)>> set) {
        return Progress(owner, seconds, [=](float t) { set(Between(from, to, t)); });
    }

    /// From whatever `get` answers when the tween begins, which in a sequence may be much later than now.
    template <class T>
    static Tween To(const Tracked& owner, std::type_identity_t<std::function<T()>> get, T to, float seconds,
                    std::type_identity_t<std::function<void(T)>> set) {
        return Progress(owner, seconds, [=, from = std::optional<T>()](float t) mutable {
            if (!from)
                from = get();
            set(Between(*from, to, t));
        });
    }

    /// An empty sequence. It takes over the tweens put into it, which then follow its clock.
    static Tween Sequence(const Tracked& owner);

    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetUnscaled(bool isUnscaled = true) const;
    /// Runs after the last step, when the tween is already inactive; not when it is killed without completing.
    Tween OnComplete(Action action) const;

    /// After everything that the sequence holds.
    Tween Append(const Tween& tween) const;
    /// Together with what was appended last.
    Tween Join(const Tween& tween) const;
    Tween Insert(float time, const Tween& tween) const;
    Tween AppendInterval(float seconds) const;
    /// Delays everything that the sequence holds so far.
    Tween PrependInterval(float seconds) const;
    Tween AppendCallback(Action action) const;

    bool IsActive() const;
    /// Stops it where it is.
    void Kill() const;
    /// Jumps to its end and runs its callbacks.
    void Complete() const;
    /// Kills every tween of that owner.
    static void KillAll(const Tracked& owner);

    /// Ends when the tween has completed or was killed.
    Task<> Wait() const;

private:
    struct State;
    struct Runner;

    explicit Tween(std::shared_ptr<State> state);

    template <class T>
    static T Between(const T& from, const T& to, float t) {
        if (t == 1)
            return to;
        if constexpr (std::is_integral_v<T>)
            return math::RoundToInt(from + (static_cast<double>(to) - from) * t);
        else
            return math::LerpUnclamped(from, to, t);
    }

    std::shared_ptr<State> _state;
};

} // namespace engine
