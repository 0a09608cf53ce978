/*
 * Registers both activation windows as components, but not their shared base class.
 */
#include "meta/progression/premium/ActivateWindows.h"

namespace meta {

REGISTER_COMPONENT(PremiumPassActivateWindow)
REGISTER_COMPONENT(PremiumRoadmapActivateWindow)

} // namespace meta
