#include "data/config/JsonCellsConfigValidator.h"

#include "data/config/BaseConfig.h"

namespace data {

void JsonCellsConfigValidator::Validate() {
    std::vector<std::string> messages;
    for (const IConfigParser* table : _tables) {
        MissingNames unreadable = MissingNames::Unreadable(TableLabel(table->ConfigName()), "row");
        for (const UnreadableCell& cell : table->UnreadableCells())
            unreadable.Expect(false, cell.Row, table->ColumnName(cell.Column), cell.Value, cell.Reason);
        messages.push_back(unreadable.Message());
    }
    TryShowError(messages);
}

} // namespace data
