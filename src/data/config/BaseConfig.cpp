/*
 * Reads table rows so that a failure can say where it happened. Each row goes to the table's
 * reader as a `ConfigRow`, which remembers the column touched last; when the reader throws,
 * `ForEachRow` adds the table, row and column to the message and fails again. JSON cells that do
 * not parse take another path: they gather in a list and do not stop the load.
 */
#include "data/config/BaseConfig.h"

namespace data {

const std::string& ConfigRow::operator[](size_t column) const {
    // Set before the bounds check, so that the message about a column the row lacks names that
    // column too.
    _lastColumn = column;
    if (column >= _cells.size())
        Fail("The row ends before this column: it has only {0} cell(s)", _cells.size());
    return _cells[column];
}

// Needs a list to write to and a column that exists; `JsonCell` calls it only when a list was
// given and after reading the cell.
void ConfigRow::NoteUnreadable(size_t column, std::string reason) const {
    _unreadable->push_back({.Row = _cells.empty() ? std::string() : std::string(strings::Trim(_cells[0])),
                            .Column = column,
                            .Value = _cells[column],
                            .Reason = std::move(reason)});
}

bool ConfigRow::IsBlank(size_t column) const {
    return strings::IsBlank((*this)[column]);
}

std::string IConfigParser::ConfigName() const {
    return ShortTypeName(typeid(*this));
}

std::string IConfigParser::ColumnName(size_t column) const {
    if (column < _header.size() && !strings::IsBlank(_header[column]))
        return std::string(strings::Trim(_header[column]));
    // A blank header at index 0 gives "1".
    return fmt::format("{0}", column + 1);
}

void IConfigParser::FailTakenKey(std::string_view key) {
    Fail("The key '{0}' is taken by an earlier row, but each row needs a key of its own", key);
}

void IConfigParser::ForEachRow(const TableRows& rows, const std::function<void(const ConfigRow&)>& read) const {
    // A row is told by its key, which is its first cell, and by its line as an editor counts it: from 1, with the
    // header as line 1.
    size_t line = 1;
    std::vector<UnreadableCell> unreadable;
    for (const std::vector<std::string>& cells : rows) {
        ++line;
        const ConfigRow row(cells, &unreadable);
        try {
            read(row);
        } catch (const std::exception& failure) {
            const std::string key = cells.empty() || strings::IsBlank(cells[0])
                                        ? fmt::format("the row on line {0}", line)
                                        : fmt::format("row '{0}' on line {1}", strings::Trim(cells[0]), line);
            std::string column;
            // No column is named when none was read or `ForgetColumn` was called, as happens
            // before a duplicate key is reported.
            if (const std::optional<size_t> last = row.LastColumn())
                column = *last < _header.size() && !strings::IsBlank(_header[*last])
                             ? fmt::format(", column '{0}'", ColumnName(*last))
                             : fmt::format(", column {0}", *last + 1);
            Fail("{0} (table '{1}', {2}{3})", failure.what(), ConfigName(), key, column);
        }
    }
    // Reached only if no row failed; otherwise the list from the previous load stays.
    _unreadableCells = std::move(unreadable);
}

} // namespace data
