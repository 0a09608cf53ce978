#pragma once

#include "data/config/BaseConfig.h"

namespace data {

/// Every level table. Its columns are the id, the levels and the values; either list may be "start:step:count".
class PartLinearsConfig final : public BaseConfig<std::string, PartLinearData> {
    PartLinearData ParseData(const ConfigRow& row) const override;
};

} // namespace data
