#pragma once

#include "data/config/BaseConfig.h"

namespace data {

struct LocalizationData {
    /// With its leading "#".
    std::string Key;
    std::string English;
};

/// A table of texts by key.
class BaseLocalizationsConfig : public BaseConfig<std::string, LocalizationData, &LocalizationData::Key> {
    LocalizationData ParseData(const ConfigRow& row) const final { return {row[0], row[1]}; }
};

/// The few texts that are needed before the other tables have loaded.
class HardLocalizationsConfig final : public BaseLocalizationsConfig {};

/// All other texts.
class LocalizationsConfig final : public BaseLocalizationsConfig {};

} // namespace data
