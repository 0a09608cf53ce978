#pragma once

#include "data/config/BaseConfigValidator.h"
#include "framework/Prelude.h"
#include "framework/di/ClassInfo.h"

namespace data {

class IConfigParser;

/// Checks that every cell of JSON in every table parses. One that does not reads as none, which would quietly drop
/// what it sets.
class JsonCellsConfigValidator final : public BaseConfigValidator {
public:
    INJECT(JsonCellsConfigValidator(DependencyCollection<IConfigParser> tables)) : _tables(tables.Collection()) {}

    void Validate() override;
    /// For a start without the validators, which goes on: logs each table's findings once, in the same words.
    void Tell() const;

private:
    /// One message for each table that has a cell that does not parse.
    std::vector<std::string> Findings() const;

    std::vector<IConfigParser*> _tables;
};

} // namespace data
