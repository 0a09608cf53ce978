/*
 * Binds the enemy info and enemy library interfaces to their presenters, and registers the
 * library's model under its own class.
 */
#include "app/modules/Modules.h"
#include "meta/collection/bestiary/EnemyInfoWindow.h"
#include "meta/collection/bestiary/EnemyLibraryWindow.h"

namespace app {

void EnemyInfoModuleInitializer::Initialize() {
    Register<meta::IEnemyInfoService, meta::EnemyInfoPresenter>();
    Register<meta::EnemyLibraryModel>();
    Register<meta::IEnemyLibraryService, meta::EnemyLibraryPresenter>();
}

} // namespace app
