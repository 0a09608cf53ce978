/*
 * Wraps a vector whose back is the top, so pushing and popping shift no other item, while searches
 * start from the bottom and, among equal items, find the lowest. Members that copy are compiled
 * only where called, so a move-only `T` can still be pushed and popped.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace framework {

/// A stack that can also be searched, indexed from the bottom and reordered. Where nothing is found it gives `T{}`.
template <class T>
class ExtendedStack {
public:
    std::vector<T>& ListItems() { return _items; }
    std::vector<T> ConvertToList() const { return _items; }
    int Count() const { return static_cast<int>(_items.size()); }
    // `at` throws when out of range; a negative index turns into a huge `size_t` and throws too.
    T& operator[](int index) { return _items.at(static_cast<size_t>(index)); }

    void Push(T item) { _items.push_back(std::move(item)); }
    T Peek() const { return _items.empty() ? T{} : _items.back(); }

    T Pop() {
        if (_items.empty())
            return T{};
        T top = std::move(_items.back());
        _items.pop_back();
        return top;
    }

    template <class Predicate>
    T Find(Predicate match) const {
        const auto found = std::ranges::find_if(_items, match);
        return found != _items.end() ? *found : T{};
    }

    bool Contains(const T& item) const { return std::ranges::find(_items, item) != _items.end(); }

    // Goes through `operator[]` so that a bad index throws before `erase` could get an invalid
    // iterator.
    void RemoveAt(int index) { _items.erase(_items.begin() + (&(*this)[index] - _items.data())); }

    bool Remove(const T& item) {
        const auto lowest = std::ranges::find(_items, item);
        if (lowest == _items.end())
            return false;
        _items.erase(lowest);
        return true;
    }

    void PushUp(const T& item) {
        // From bottom to top, a b c d with b becomes a c d b. A missing item throws, unless the
        // stack is empty.
        if (const auto lowest = std::ranges::find(_items, item); lowest != _items.end())
            std::rotate(lowest, lowest + 1, _items.end());
        else if (!_items.empty())
            throw std::out_of_range("The item is not in the stack");
    }

    void PushDown(const T& item) {
        // Here a b c d with c becomes c a b d, and a missing item is ignored.
        if (const auto lowest = std::ranges::find(_items, item); lowest != _items.end())
            std::rotate(_items.begin(), lowest, lowest + 1);
    }

    void Clear() { _items.clear(); }

private:
    std::vector<T> _items;
};

} // namespace framework
