#pragma once

#include "framework/Prelude.h"
#include "framework/pools/ExtendedStack.h"

namespace framework {

/// A bare last-in-first-out pool.
template <class T>
class SimpleObjectPool {
public:
    bool IsEmpty() const { return _stack.Count() == 0; }
    std::vector<T>& ListItems() { return _stack.ListItems(); }
    bool Contains(const T& value) const { return _stack.Contains(value); }

    bool TryGet(T& result) {
        const bool hadOne = !IsEmpty();
        result = _stack.Pop();
        return hadOne;
    }

    void Release(T element) { _stack.Push(std::move(element)); }
    void Clear() { _stack.Clear(); }

private:
    ExtendedStack<T> _stack;
};

/// A pool of reusable objects, with optional callbacks on taking and returning one.
template <class T>
class ObjectPool {
public:
    using Callback = std::function<void(T&)>;

    ObjectPool(Callback actionOnGet, Callback actionOnRelease, bool createIfEmpty)
        : _actionOnGet(std::move(actionOnGet)),
          _actionOnRelease(std::move(actionOnRelease)),
          _createIfEmpty(createIfEmpty) {}

    bool IsEmpty() const { return _pooled.IsEmpty(); }

    /// Null when the pool is empty and may not create.
    std::unique_ptr<T> Get() {
        std::unique_ptr<T> element;
        if (!_pooled.TryGet(element) && _createIfEmpty)
            element = std::make_unique<T>();
        if (element && _actionOnGet)
            _actionOnGet(*element);
        return element;
    }

    void Release(std::unique_ptr<T> element) {
        if (_actionOnRelease)
            _actionOnRelease(*element);
        _pooled.Release(std::move(element));
    }

    void Clear() { _pooled.Clear(); }

private:
    SimpleObjectPool<std::unique_ptr<T>> _pooled;
    Callback _actionOnGet;
    Callback _actionOnRelease;
    bool _createIfEmpty;
};

/// Empty working lists that keep their capacity from one use to the next.
template <class T>
class ListPool {
public:
    static std::unique_ptr<std::vector<T>> Get() { return Local<ListPool>()._lists.Get(); }
    static void Release(std::unique_ptr<std::vector<T>> toRelease) {
        Local<ListPool>()._lists.Release(std::move(toRelease));
    }

private:
    ObjectPool<std::vector<T>> _lists{nullptr, [](std::vector<T>& list) { list.clear(); }, true};
};

} // namespace framework
