/*
 * Registers four rune stone presenters, each behind the window service interface that callers ask
 * for, so callers need not know the presenter's type. The merge calculator has no interface and is
 * registered as itself.
 */
#include "app/modules/Modules.h"
#include "meta/collection/runes/RuneStoneInfoWindow.h"
#include "meta/collection/runes/RuneStoneMergeCalculator.h"
#include "meta/collection/runes/RuneStoneMergeWindow.h"
#include "meta/collection/runes/RuneStonesWindow.h"

namespace app {

void RuneStonesModuleInitializer::Initialize() {
    Register<meta::IRuneStonesWindowService, meta::RuneStonesPresenter>();
    Register<meta::IRuneStoneInfoWindowService, meta::RuneStoneInfoPresenter>();
    Register<meta::IRuneStoneMergeWindowService, meta::RuneStoneMergePresenter>();
    Register<meta::IRuneStoneBuffsInfoWindowService, meta::RuneStoneBuffsInfoPresenter>();
    Register<meta::RuneStoneMergeCalculator>();
}

} // namespace app
