/*
 * Loads both localization configs into one engine-held object, then installs the service built on
 * them as the global instance.
 */
#include "playtest/driver/Texts.h"

#include "data/config/ConfigsLoader.h"
#include "data/localization/LocalizationService.h"
#include "data/localization/LocalizationsConfig.h"

namespace playtest {
namespace {

struct Texts {
    data::HardLocalizationsConfig Hard;
    data::LocalizationsConfig Main;
    // Declared last because it is built from the two configs above, and members are initialised in
    // declaration order.
    data::LocalizationService Service{Hard, Main};
};

} // namespace

void UseRealTexts() {
    Texts& texts = engine::Local<Texts>();
    data::ConfigsLoader::Load(texts.Hard);
    data::ConfigsLoader::Load(texts.Main);
    data::LocalizationService::SetInstance(texts.Service);
}

} // namespace playtest
