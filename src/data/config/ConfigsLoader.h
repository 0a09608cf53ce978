#pragma once

#include "data/config/BaseConfig.h"
#include "framework/di/ClassInfo.h"

namespace data {

class HardLocalizationsConfig;
class PartLinearsConfig;

/// Fills every table from its file. The first failure ends the load.
class ConfigsLoader : public Tracked {
public:
    INJECT(ConfigsLoader(HardLocalizationsConfig& hardLocalizationsConfig, PartLinearsConfig& partLinearConfig,
                         DependencyCollection<IConfigParser> configParsers));

    /// The rows of a table's file, without the header.
    static TableRows LoadTsv(const std::string& folder, const std::string& name);
    static void Load(IConfigParser& table);

    void LoadHardLocalization();
    /// Loads the level tables and then the registered ones in order, a few in each frame. `onProgress` gets the
    /// fraction done before each wait.
    Task<> LoadConfigs(std::function<void(float)> onProgress);

private:
    HardLocalizationsConfig& _hardLocalizationsConfig;
    PartLinearsConfig& _partLinearConfig;
    std::vector<IConfigParser*> _configParsers;
};

} // namespace data
