/*
 * Turns the JSON cells that each table recorded as unreadable into one message per table, which
 * Validate hands to TryShowError and Tell writes to the log.
 */
#include "data/config/JsonCellsConfigValidator.h"

#include "data/config/BaseConfig.h"

namespace data {

std::vector<std::string> JsonCellsConfigValidator::Findings() const {
    std::vector<std::string> messages;
    for (const IConfigParser* table : _tables) {
        MissingNames unreadable = MissingNames::Unreadable(TableLabel(table->ConfigName()), "row");
        // These cells have already failed, so `false` notes each one, with the reason in brackets
        // after its value.
        for (const UnreadableCell& cell : table->UnreadableCells())
            unreadable.Expect(false, cell.Row, table->ColumnName(cell.Column), cell.Value, cell.Reason);
        if (std::string message = unreadable.Message(); !message.empty())
            messages.push_back(std::move(message));
    }
    return messages;
}

void JsonCellsConfigValidator::Validate() {
    TryShowError(Findings());
}

void JsonCellsConfigValidator::Tell() const {
    for (const std::string& message : Findings())
        Log::Error(message);
}

} // namespace data
