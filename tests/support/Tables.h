#pragma once

#include "data/config/BaseConfig.h"
#include "data/config/BaseConfigConstants.h"
#include "data/config/PartLinearsConfig.h"

namespace tests {

/// Fills a table from rows written without a header. Cells are separated by " | " or a tab, and are trimmed; blank
/// lines are skipped, so the text may be an indented raw string.
void FillTable(data::IConfigParser& table, std::string_view text);

template <class Table>
Table MakeTable(std::string_view text) {
    Table table;
    FillTable(table, text);
    return table;
}

/// Gives those keys of a constants table their new values and keeps the others.
void SetConstants(data::BaseConfigConstants& table, const std::map<std::string, std::string>& values);

/// Makes these the level tables that cells refer to for the rest of the test: "hp | 1,5 | 100,200".
void UseLevelTables(std::string_view text);
/// The same with the game's own level tables.
void UseRealLevelTables();
/// Makes the game's own texts available for the rest of the test.
void UseRealTexts();

} // namespace tests
