#pragma once

#include "data/config/EnumParser.h"
#include "data/config/ParseUtils.h"
#include "data/config/PartLinearData.h"

#include <string>
#include <vector>

namespace data {

/// The data rows of a table in file order, each a list of cell texts.
using TableRows = std::vector<std::vector<std::string>>;

/// A cell of JSON that did not parse, and so reads as none.
struct UnreadableCell {
    std::string Row;
    size_t Column = 0;
    std::string Value;
    /// Where the text breaks, as "line 1 is not valid JSON (column 25)".
    std::string Reason;
};

/// One row of a table, read by column position. It remembers the column read last, so that a failure can name it.
class ConfigRow {
public:
    /// `unreadable`, where given, gathers the cells of JSON that do not parse, for the validators to report.
    explicit ConfigRow(const std::vector<std::string>& cells, std::vector<UnreadableCell>* unreadable = nullptr)
        : _cells(cells), _unreadable(unreadable) {}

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

    /// A cell of JSON; none where it is blank. One that does not parse reads as none too, and is a finding of the
    /// validators, which name its table, row and column.
    template <class T>
    std::optional<T> JsonCell(size_t column) const {
        const std::string& cell = (*this)[column];
        if (!_unreadable)
            return JsonUtils::ToDeserialized<T>(cell);
        std::string failure;
        std::optional<T> value = JsonUtils::ToDeserialized<T>(cell, {}, failure);
        if (!failure.empty())
            NoteUnreadable(column, std::move(failure));
        return value;
    }

    std::optional<size_t> LastColumn() const { return _lastColumn; }
    /// Marks what follows as being about the row as a whole.
    void ForgetColumn() const { _lastColumn.reset(); }

private:
    void NoteUnreadable(size_t column, std::string reason) const;

    const std::vector<std::string>& _cells;
    std::vector<UnreadableCell>* _unreadable;
    mutable std::optional<size_t> _lastColumn;
};

} // namespace data
