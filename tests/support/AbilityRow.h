#pragma once

#include <fmt/format.h>

#include <string>

namespace tests {

/// A row of the abilities table in which a test spells out only what matters to it. The defaults strike the nearest
/// enemy once, at once, with the effect "hit"; they need the level table "n1".
struct AbilityRow {
    std::string Id = "test";
    std::string Type = "AbilityWithTarget";
    std::string Armament = "Dummy";
    std::string Targets = "NearestEnemy";
    bool IsShownOnCard = false;
    bool BooksAhead = false;
    std::string Selection = R"({"NeedWaitForTarget":true})";
    bool AnimateOnlyFirstCast = false;
    std::string Effects = "hit";
    std::string Statuses{};
    std::string Cooldown = "n1";
    std::string CastTime = "0";
    int Casts = 1;
    int Series = 1;
    std::string Layers = "EnemyMelee";
    std::string Size = "0.5";
    std::string Crit{};
    std::string Projectile = R"({"Projectile":"TestDot","ProjectileSpeed":4})";
    std::string HitArea{};
    std::string Tesla{};
    std::string Laser{};
    std::string Pierce{};

    /// One line for `FillTable`.
    std::string Text() const {
        return fmt::format(
            "{} | {} | {} | {} | {} | {} | {} | {} | {} | {} | {} | {} | {} | {} | 0 | Physic | | | {} | {} | "
            "{} | {} | | {} | {} | {} | {}\n",
            Id, Type, Armament, Targets, IsShownOnCard, BooksAhead, Selection, AnimateOnlyFirstCast, Effects, Statuses,
            Cooldown, CastTime, Casts, Series, Layers, Size, Crit, Projectile, HitArea, Tesla, Laser, Pierce);
    }
};

} // namespace tests
