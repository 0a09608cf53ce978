#include "engine/tasks/Signal.h"

namespace engine {

void Signal::Link::InsertBefore(Link& other) {
    Previous = other.Previous;
    Next = &other;
    Previous->Next = other.Previous = this;
}

void Signal::Link::Unlink() {
    Previous->Next = Next;
    Next->Previous = Previous;
    Previous = Next = this;
}

void Signal::Fire() {
    // The waiters move to a list of their own, so that they may wait again or destroy the signal.
    Link firing;
    firing.InsertBefore(_head);
    _head.Unlink();
    while (firing.Next != &firing) {
        Link& first = *firing.Next;
        first.Unlink();
        first.Waiter->Resume();
    }
}

} // namespace engine
