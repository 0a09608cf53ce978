/*
 * Stores an event's handlers and lets subscriptions end them. Adding builds a new list instead of
 * changing the old one, so a call under way keeps walking its own snapshot. A subscription holds a
 * weak pointer and merely clears `IsActive`; the next `Add` leaves the ended handler out.
 */
#include "engine/core/Event.h"

#include "engine/core/Census.h"

#include <algorithm>

namespace engine {
namespace {

size_t handlerCount = 0;

} // namespace

size_t census::EventHandlers() {
    return handlerCount;
}

namespace detail {

HandlerList::HandlerList() = default;
HandlerList::HandlerList(HandlerList&&) noexcept = default;
HandlerList& HandlerList::operator=(HandlerList&&) noexcept = default;
HandlerList::~HandlerList() = default;

std::weak_ptr<Handler> HandlerList::Add(Handler* owned) {
    ++handlerCount;
    // The count falls when the last owner lets go, which may be a snapshot still being walked.
    std::shared_ptr<Handler> added(owned, [](const Handler* handler) {
        --handlerCount;
        delete handler;
    });
    auto next = std::make_shared<std::vector<std::shared_ptr<Handler>>>();
    if (_handlers)
        std::ranges::copy_if(*_handlers, std::back_inserter(*next), &Handler::IsActive);
    next->push_back(added);
    _handlers = std::move(next);
    return added;
}

void HandlerList::ForEach(void (*call)(Handler&, void*), void* context) const {
    // The copy lets a handler destroy the event itself.
    const Snapshot snapshot = _handlers;
    if (!snapshot)
        return;
    for (const auto& handler : *snapshot) {
        // Tested just before each call, since an earlier handler may have ended this one.
        if (handler->IsActive)
            call(*handler, context);
    }
}

bool HandlerList::HasActive() const {
    return _handlers && std::ranges::any_of(*_handlers, &Handler::IsActive);
}

void HandlerList::Clear() {
    // Marked as ended first, so that a walk already under way skips them too.
    ForEach([](Handler& handler, void*) { handler.IsActive = false; }, nullptr);
    _handlers.reset();
}

} // namespace detail

Subscription::Subscription() = default;
Subscription::Subscription(std::weak_ptr<detail::Handler> handler) : _handler(std::move(handler)) {}
Subscription::Subscription(Subscription&&) noexcept = default;

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // The handler held so far is ended before the other is taken over.
        Reset();
        _handler = std::move(other._handler);
    }
    return *this;
}

Subscription::~Subscription() {
    Reset();
}

void Subscription::Reset() {
    // When the handler is already gone, there is nothing to end.
    if (const auto handler = _handler.lock())
        handler->IsActive = false;
    _handler.reset();
}

bool Subscription::IsActive() const {
    const auto handler = _handler.lock();
    return handler && handler->IsActive;
}

} // namespace engine
