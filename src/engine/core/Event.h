#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

using Action = std::function<void()>;

namespace detail {

struct Handler {
    virtual ~Handler() = default;
    bool IsActive = true;
};

/// The type-free half of `Event`. The list is replaced, never edited, so a raise keeps its snapshot without copying.
class HandlerList {
public:
    using Snapshot = std::shared_ptr<const std::vector<std::shared_ptr<Handler>>>;

    HandlerList();
    HandlerList(HandlerList&&) noexcept;
    HandlerList& operator=(HandlerList&&) noexcept;
    ~HandlerList();

    std::weak_ptr<Handler> Add(Handler* owned);
    void ForEach(void (*call)(Handler&, void*), void* context) const;
    bool HasActive() const;
    void Clear();

private:
    Snapshot _handlers;
};

} // namespace detail

/// Keeps a handler subscribed for as long as it lives. It may outlive its event.
class [[nodiscard]] Subscription {
public:
    Subscription();
    explicit Subscription(std::weak_ptr<detail::Handler> handler);
    Subscription(Subscription&&) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription();

    void Reset();
    bool IsActive() const;

private:
    std::weak_ptr<detail::Handler> _handler;
};

/// Calls its handlers in the order they subscribed. One added during a raise waits for the next raise;
/// one ended during a raise is not called. A handler that throws stops the raise.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Subscription Subscribe(Callback callback) { return Subscription(_handlers.Add(new Typed(std::move(callback)))); }

    void Invoke(Args... arguments) const {
        auto call = [&](detail::Handler& handler) { static_cast<Typed&>(handler).Call(arguments...); };
        _handlers.ForEach(
            [](detail::Handler& handler, void* context) { (*static_cast<decltype(call)*>(context))(handler); }, &call);
    }

    bool HasSubscribers() const { return _handlers.HasActive(); }
    void Clear() { _handlers.Clear(); }

private:
    struct Typed final : detail::Handler {
        explicit Typed(Callback call) : Call(std::move(call)) {}
        Callback Call;
    };

    detail::HandlerList _handlers;
};

} // namespace engine
