#pragma once

#include "data/config/ConfigRow.h"

namespace data {

/// Splits table texts. There is no quoting, carriage returns are dropped, and empty lines and cells are kept.
class TsvHelper {
public:
    using Columns = OrderedMap<std::string, std::vector<std::string>>;

    static TableRows Parse(std::string_view text, char separator);
    static TableRows ParseTsv(std::string_view text) { return Parse(text, '\t'); }

    /// The cells of each column, by the name in the first line.
    static Columns ParseWithHeaders(std::string_view text, char separator);
    static Columns ParseTsvWithHeaders(std::string_view text) { return ParseWithHeaders(text, '\t'); }
};

} // namespace data
