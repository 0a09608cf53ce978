#pragma once

#include "data/config/EnumParser.h"
#include "data/config/ParseUtils.h"
#include "data/config/PartLinearData.h"

#include <string>
#include <vector>

namespace data {

/// The data rows of a table in file order, each a list of cell texts.
using TableRows = std::vector<std::vector<std::string>>;

/// One row of a table, read by column position. It remembers the column read last, so that a failure can name it.
class ConfigRow {
public:
    explicit ConfigRow(const std::vector<std::string>& cells) : _cells(cells) {}

    /// The cell as written. A column that the row lacks is an error.
    const std::string& operator[](size_t column) const;
    size_t size() const { return _cells.size(); }
    bool IsBlank(size_t column) const;

    int Int(size_t column) const { return ParseUtils::StringToInt((*this)[column]); }
    float Float(size_t column) const { return ParseUtils::StringToFloat((*this)[column]); }
    bool Bool(size_t column) const { return ParseUtils::StringToBool((*this)[column]); }
    std::vector<int> Ints(size_t column) const { return ParseUtils::StringToIntArray((*this)[column]); }
    std::vector<float> Floats(size_t column) const { return ParseUtils::StringToFloatArray((*this)[column]); }
    std::vector<std::string> Texts(size_t column) const { return ParseUtils::StringToStringArray((*this)[column]); }
    /// The level table that the cell names.
    const PartLinearData& LevelTable(size_t column) const { return PartLinearUtils::Get((*this)[column]); }

    template <class E>
    E Enum(size_t column) const {
        return EnumParser<E>::Convert((*this)[column]);
    }

    std::optional<size_t> LastColumn() const { return _lastColumn; }
    /// Marks what follows as being about the row as a whole.
    void ForgetColumn() const { _lastColumn.reset(); }

private:
    const std::vector<std::string>& _cells;
    mutable std::optional<size_t> _lastColumn;
};

} // namespace data
