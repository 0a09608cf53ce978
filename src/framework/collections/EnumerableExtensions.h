#pragma once

#include "framework/Prelude.h"

namespace framework {

/// The few list operations that the standard library has no word for.
class EnumerableExtensions {
public:
    /// A cell split into texts holds one empty text when the cell was empty; this turns that into none.
    static std::optional<std::vector<std::string>> NullIfEmpty(std::vector<std::string> texts) {
        return texts.empty() || texts.front().empty() ? std::nullopt : std::optional(std::move(texts));
    }

    /// The distinct elements other than `toExcept`, in order of first occurrence.
    template <class T>
    static std::vector<T> Except(const std::vector<T>& elements, const T& toExcept) {
        std::vector<T> rest;
        for (const T& element : elements) {
            if (element != toExcept && std::ranges::find(rest, element) == rest.end())
                rest.push_back(element);
        }
        return rest;
    }

    template <class T>
    static const T& ElementAtOrFirst(const std::vector<T>& elements, int index) {
        return elements.at(index < std::ssize(elements) ? static_cast<size_t>(index) : 0);
    }

    template <class T>
    static void AddRange(std::vector<T>& collection, const std::vector<T>& items) {
        collection.insert(collection.end(), items.begin(), items.end());
    }

    /// From the last element to the first, so the action may remove the one it is given.
    template <class T, class Visit>
    static void Foreach(const std::vector<T>& elements, Visit action) {
        for (size_t i = elements.size(); i-- > 0;)
            action(T(elements.at(i)));
    }
};

} // namespace framework
