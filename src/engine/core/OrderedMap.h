/*
 * Keeps the entries in a linked list in insertion order, beside a sorted index that maps each key
 * to its list node, so lookups go through the index and iteration through the list. The two must
 * hold the same keys: entries come in through `Insert` and go out through the iterator form of
 * `erase` or through `clear`, which change both. A list is used because its nodes never move,
 * which keeps the stored iterators and the references handed out valid while other entries come
 * and go.
 */
#pragma once

#include "engine/core/Error.h"

#include <initializer_list>
#include <list>
#include <map>
#include <utility>
#include <vector>

namespace engine {

/// A dictionary that iterates in insertion order. References to its values stay valid until they are erased.
/// Keys need `<`.
template <class K, class V>
class OrderedMap {
public:
    using value_type = std::pair<const K, V>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    // A key listed twice fails, as it does in `Add`.
    OrderedMap(std::initializer_list<value_type> entries) { Append(entries); }
    // The index holds iterators into its own list, so a memberwise copy would point into `other`.
    // Adding the entries again builds a fresh index.
    OrderedMap(const OrderedMap& other) { Append(other); }
    // Moving a list hands over its nodes, so the moved index still points at the right entries.
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap&&) noexcept = default;
    // The copy is complete before this map changes, so a copy that throws leaves it as it was, and
    // assigning a map to itself works.
    OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
    ~OrderedMap() = default;

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    bool contains(const K& key) const { return _index.contains(key); }

    /// The value, or null when the key is absent.
    V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
    const V* Find(const K& key) const {
        const auto found = _index.find(key);
        return found != _index.end() ? &found->second->second : nullptr;
    }

    V& at(const K& key) { return const_cast<V&>(std::as_const(*this).at(key)); }
    const V& at(const K& key) const {
        if (const V* value = Find(key))
            return *value;
        Fail("The given key '{0}' was not present in the dictionary.", Describe(key));
    }

    V GetOr(const K& key, V fallback = V()) const {
        const V* value = Find(key);
        return value ? *value : std::move(fallback);
    }

    // A missing key is inserted with `V()`, so even a read can grow the map; `Find` and `GetOr`
    // leave it alone.
    V& operator[](const K& key) {
        V* value = Find(key);
        return value ? *value : Insert(key, V());
    }

    /// Adds an entry; a key that is already there is an error.
    V& Add(const K& key, V value) {
        if (contains(key))
            Fail("An item with the same key has already been added. Key: {0}", Describe(key));
        return Insert(key, std::move(value));
    }

    bool TryAdd(const K& key, V value) {
        if (contains(key))
            return false;
        Insert(key, std::move(value));
        return true;
    }

    /// Adds an entry, or replaces its value in place.
    V& Set(const K& key, V value) {
        V* existing = Find(key);
        return existing ? *existing = std::move(value) : Insert(key, std::move(value));
    }

    bool erase(const K& key) {
        const auto found = _index.find(key);
        if (found == _index.end())
            return false;
        erase(found->second);
        return true;
    }

    iterator erase(iterator entry) {
        // The index goes first, because `entry->first` lives in the node that the list then frees.
        _index.erase(entry->first);
        return _entries.erase(entry);
    }

    void clear() {
        _index.clear();
        _entries.clear();
    }

    std::vector<K> Keys() const {
        std::vector<K> keys;
        for (const auto& entry : _entries)
            keys.push_back(entry.first);
        return keys;
    }

    std::vector<V> Values() const {
        std::vector<V> values;
        for (const auto& entry : _entries)
            values.push_back(entry.second);
        return values;
    }

    // Order counts: the same entries inserted in another order compare unequal.
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    // The key must be absent, which callers check first. Otherwise the list would gain a second
    // entry while the index kept naming the first.
    V& Insert(const K& key, V&& value) {
        _entries.emplace_back(key, std::move(value));
        _index.emplace(key, std::prev(_entries.end()));
        return _entries.back().second;
    }

    template <class Entries>
    void Append(const Entries& entries) {
        for (const auto& [key, value] : entries)
            Add(key, value);
    }

    static std::string Describe(const K& key) {
        // Keys that cannot be formatted still compile, and show as "?" in error messages.
        if constexpr (fmt::is_formattable<K>::value)
            return fmt::format("{}", key);
        else
            return "?";
    }

    std::list<value_type> _entries;
    std::map<K, iterator> _index;
};

} // namespace engine
