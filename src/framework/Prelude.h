#pragma once

// The engine's everyday vocabulary, which game code uses without qualification.

#include "engine/core/Engine.h"
#include "engine/core/Error.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Hooks.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Owner.h"
#include "engine/tasks/Waits.h"
#include "framework/di/Inject.h"

// clang-format off
namespace framework { using namespace engine; }
namespace data { using namespace engine; using namespace framework; }
namespace ui { using namespace engine; using namespace framework; }
namespace services { using namespace engine; using namespace framework; }
namespace battle { using namespace engine; using namespace framework; }
namespace meta { using namespace engine; using namespace framework; }
namespace app { using namespace engine; using namespace framework; }
// clang-format on
