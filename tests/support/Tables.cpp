/*
 * Turns tables written as text into rows for the game's own parsers, and installs level tables and
 * texts for the test to use.
 */
#include "support/Tables.h"

#include "data/config/ConfigsLoader.h"
#include "playtest/driver/Texts.h"

namespace tests {

void FillTable(data::IConfigParser& table, std::string_view text) {
    using namespace engine::strings;
    data::TableRows rows;
    for (const std::string& line : Split(text, '\n')) {
        if (IsBlank(line))
            continue;
        std::vector<std::string>& cells = rows.emplace_back();
        // "A | 5 |  | 0" becomes "A", "5", "" and "0": an empty cell is kept, so those after it
        // stay in their columns.
        for (const std::string& cell : Split(ReplaceAll(line, " |", "\t"), '\t'))
            cells.emplace_back(Trim(cell));
    }
    table.Parse(rows);
}

void SetConstants(data::BaseConfigConstants& table, const std::map<std::string, std::string>& values) {
    data::TableRows rows;
    // Goes through the table's own keys, so a key in values that the table lacks has no effect.
    for (const auto& [key, value] : table.Data())
        rows.push_back({key, values.contains(key) ? values.at(key) : value});
    table.Parse(rows);
}

void UseLevelTables(std::string_view text) {
    auto& tables = engine::Local<data::PartLinearsConfig>();
    FillTable(tables, text);
    data::PartLinearUtils::SetConfig(tables);
}

void UseRealLevelTables() {
    auto& tables = engine::Local<data::PartLinearsConfig>();
    data::ConfigsLoader::Load(tables);
    data::PartLinearUtils::SetConfig(tables);
}

void UseRealTexts() {
    playtest::UseRealTexts();
}

} // namespace tests
