#include "data/config/BaseConfig.h"

namespace data {

const std::string& ConfigRow::operator[](size_t column) const {
    _lastColumn = column;
    if (column >= _cells.size())
        Fail("The row has only {0} cell(s)", _cells.size());
    return _cells[column];
}

bool ConfigRow::IsBlank(size_t column) const {
    return strings::IsBlank((*this)[column]);
}

std::string IConfigParser::ConfigName() const {
    return ShortTypeName(typeid(*this));
}

void IConfigParser::ForEachRow(const TableRows& rows, const std::function<void(const ConfigRow&)>& read) const {
    // Rows and columns are counted as an editor shows them: from 1, with the header as row 1.
    size_t line = 1;
    for (const std::vector<std::string>& cells : rows) {
        ++line;
        const ConfigRow row(cells);
        try {
            read(row);
        } catch (const std::exception& failure) {
            const std::string column = row.LastColumn() ? fmt::format(", column {0}", *row.LastColumn() + 1) : "";
            Fail("{0} (table '{1}', row {2}{3})", failure.what(), ConfigName(), line, column);
        }
    }
}

} // namespace data
