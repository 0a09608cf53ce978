#pragma once

#include "data/config/BaseConfig.h"

namespace data {

/// Every level table. Its columns are the id, the levels and the values; either list may be "start:step:count".
class PartLinearsConfig final : public BaseConfig<std::string, PartLinearData> {
public:
    void Parse(const TableRows& rows) override;

private:
    PartLinearData ParseData(const ConfigRow& row) const override;

    /// The entries that the rest of the table being read may still make.
    mutable int _room = 0;
};

} // namespace data
