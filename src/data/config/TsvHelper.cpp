/*
 * Cuts table text into rows of cells and, where asked, regroups them into columns named by the
 * first line.
 */
#include "data/config/TsvHelper.h"

namespace data {

TableRows TsvHelper::Parse(std::string_view text, char separator) {
    TableRows rows;
    for (const std::string& line : strings::Split(strings::ReplaceAll(text, "\r", ""), '\n'))
        rows.push_back(strings::Split(line, separator));
    return rows;
}

TsvHelper::Columns TsvHelper::ParseWithHeaders(std::string_view text, char separator) {
    const TableRows rows = Parse(text, separator);
    const std::vector<std::string>& names = rows.front();
    Columns columns;
    for (const std::string& name : names)
        columns.Add(name, {});
    for (size_t line = 1; line < rows.size(); ++line) {
        // Longer rows fail, but shorter ones pass and add nothing to their last columns. Columns
        // can thus differ in length, and equal indexes need not mean the same row.
        if (rows[line].size() > names.size())
            Fail("Row {0} has more cells than the header", line + 1);
        for (size_t column = 0; column < rows[line].size(); ++column)
            columns.at(names[column]).push_back(rows[line][column]);
    }
    return columns;
}

} // namespace data
