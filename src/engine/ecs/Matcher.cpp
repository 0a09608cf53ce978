/*
 * Builds matchers and triggers as new values, leaving the matcher they start from unchanged.
 */
#include "engine/ecs/Matcher.h"

#include "engine/core/Error.h"

namespace engine::ecs {

Trigger Matcher::Added() const {
    return {*this, true, false};
}

Trigger Matcher::Removed() const {
    return {*this, false, true};
}

Trigger Matcher::AddedOrRemoved() const {
    return {*this, true, true};
}

Matcher Matcher::With(ComponentSet Matcher::* part, std::initializer_list<int> components) const {
    Matcher result = *this;
    for (const int component : components) {
        // ComponentSet does not check its index, so a component beyond 447 must be stopped here
        // before it reaches past the words.
        if (component < 0 || component >= ComponentSet::Capacity)
            Fail("There is no component with index {0}", component);
        (result.*part).Insert(component);
    }
    return result;
}

} // namespace engine::ecs
