#pragma once

#include "engine/ecs/Matcher.h"

#include <span>
#include <string_view>

namespace battle {

/// Numbers the components.
struct GameComponentsLookup {
    enum Index {
#define COMPONENT(Name) Name,
#include "battle/model/Components.inc"
        TotalComponents
    };

    static std::span<const std::string_view> ComponentNames();
};

using GameComponent = GameComponentsLookup::Index;
using Matcher = engine::ecs::Matcher;

/// Each component's name is a matcher by itself, and they combine:
///
///     GameMatcher::AllOf(GameMatcher::Enemy, GameMatcher::CurrentHp).NoneOf(GameMatcher::Dead)
struct GameMatcher : GameComponentsLookup {
    template <class... Components>
    static Matcher AllOf(Components... components) {
        return Matcher().AllOf(components...);
    }

    template <class... Components>
    static Matcher AnyOf(Components... components) {
        return Matcher().AnyOf(components...);
    }
};

} // namespace battle
