/*
 * Reads tables from their files and hands the rows to each table's parser. `LoadConfigs` takes the
 * level tables first and then the registered tables in order, pausing between frames, while the
 * hard localizations have a separate call. A file that cannot be read or a table that fails to
 * parse throws, and the tables after it are not loaded.
 */
#include "data/config/ConfigsLoader.h"

#include "data/config/PartLinearsConfig.h"
#include "data/config/TsvHelper.h"
#include "data/localization/LocalizationsConfig.h"
#include "engine/assets/Resources.h"

namespace data {
namespace {

constexpr const char* Folder = "Configs/";
constexpr size_t ProcessConfigsPerFrame = 10;

/// The rows of a table's file, its header first.
TableRows ReadTsv(const std::string& folder, const std::string& name) {
    const std::optional<std::string> text = Resources::TryReadFile(folder + name + ".tsv");
    if (!text)
        Fail("Can't load config at '{0}{1}'", folder, name);
    return TsvHelper::ParseTsv(*text);
}

} // namespace

ConfigsLoader::ConfigsLoader(HardLocalizationsConfig& hardLocalizationsConfig, PartLinearsConfig& partLinearConfig,
                             DependencyCollection<IConfigParser> configParsers)
    : _hardLocalizationsConfig(hardLocalizationsConfig),
      _partLinearConfig(partLinearConfig),
      _configParsers(configParsers.Collection()) {}

TableRows ConfigsLoader::LoadTsv(const std::string& folder, const std::string& name) {
    TableRows rows = ReadTsv(folder, name);
    rows.erase(rows.begin());
    return rows;
}

void ConfigsLoader::Load(IConfigParser& table) {
    TableRows rows = ReadTsv(Folder, table.ConfigName());
    // The header only names the columns in messages; the cells are read by position.
    table.SetHeader(std::move(rows.front()));
    // The header was moved out above, so its emptied row has to go before `Parse`, which would
    // take it for data.
    rows.erase(rows.begin());
    table.Parse(rows);
}

void ConfigsLoader::LoadHardLocalization() {
    Load(_hardLocalizationsConfig);
}

Task<> ConfigsLoader::LoadConfigs(std::function<void(float)> onProgress) {
    Load(_partLinearConfig);
    // Must come before the loop, because rows look up level tables by name while they are being
    // parsed.
    PartLinearUtils::SetConfig(_partLinearConfig);

    for (size_t i = 0; i < _configParsers.size(); ++i) {
        Load(*_configParsers[i]);
        // Index 0 passes the test too, so the first wait follows the first table. With 25 tables
        // the waits come after indexes 0, 10 and 20 and report 0, 0.4 and 0.8; 1 is never reported
        // here.
        if (i % ProcessConfigsPerFrame == 0) {
            onProgress(static_cast<float>(i) / static_cast<float>(_configParsers.size()));
            co_await NextFrame();
        }
    }
}

} // namespace data
