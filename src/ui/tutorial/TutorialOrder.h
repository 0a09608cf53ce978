#pragma once

namespace ui {

/// The sorting order of the windows that stay in reach during a tutorial.
inline constexpr int OrderAboveTutorials = 10000;

} // namespace ui
