#pragma once

#include "data/config/BaseConfig.h"
#include "data/unlocks/IUnlock.h"

namespace meta {

enum class PromoActionStartType { StartUnlock = 0, StartDate = 1 };
DESCRIBE_ENUM(PromoActionStartType, StartUnlock, StartDate)

struct PromoActionData {
    std::string Id;
    /// A group runs one action at a time.
    std::string GroupId;
    int Priority = 0;
    PromoActionStartType StartType = PromoActionStartType::StartUnlock;
    DateTime StartDate;
    data::UnlockPtr StartUnlock;
    /// In days.
    float Duration = 0;
    /// The action ends when this becomes locked.
    data::UnlockPtr EndUnlock;
};

/// The timed promotions of the bank.
class PromoActionsConfig final : public data::BaseConfig<std::string, PromoActionData> {
    PromoActionData ParseData(const data::ConfigRow& row) const override;
};

} // namespace meta
