#pragma once

#include "engine/assets/Markup.h"

namespace engine {

/// Loads the tree `path`.xml with its styles, templates and prefabs written out, so that only objects,
/// components and their attributes remain.
Element LoadExpanded(const std::string& path);

} // namespace engine
