#pragma once

#include "data/config/BaseConfigValidator.h"
#include "framework/Prelude.h"

namespace data {
class IPrefabFactory;
}

namespace battle {

class MonstersConfig;

/// Checks that the view and the portrait of every monster load.
class MonstersConfigValidator final : public data::BaseConfigValidator {
public:
    INJECT(MonstersConfigValidator(MonstersConfig& monsters, data::IPrefabFactory& prefabFactory))
        : _monsters(monsters), _prefabFactory(prefabFactory) {}

    void Validate() override;

private:
    std::string CheckModels() const;
    std::string CheckSprites() const;

    MonstersConfig& _monsters;
    data::IPrefabFactory& _prefabFactory;
};

} // namespace battle
