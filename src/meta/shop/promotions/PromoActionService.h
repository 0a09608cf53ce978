#pragma once

#include "meta/shop/promotions/PromoActionsConfig.h"
#include "services/progress/SaveReason.h"

namespace framework {
class ITimeService;
}

namespace services {
class ISaveLoadService;
class PromoActionsSaveData;
} // namespace services

namespace meta {

/// Starts, restarts and ends promotions. An action that has run its time starts again while it is still available.
class PromoActionService {
public:
    INJECT(PromoActionService(PromoActionsConfig& config, services::ISaveLoadService& saves, ITimeService& time))
        : _config(config), _saves(saves), _time(time) {}

    const PromoActionData& GetActionData(const std::string& id) const { return _config[id]; }
    bool IsActionActive(const std::string& id) const;

    /// When the current action of its group began; now, if there is none.
    DateTime GetStarted(const PromoActionData& action) const;
    DateTime GetEndDate(const PromoActionData& action) const { return GetStarted(action).AddDays(action.Duration); }
    TimeSpan ExpiresIn(const PromoActionData& action) const;
    bool IsExpired(const PromoActionData& action) const { return ExpiresIn(action) < TimeSpan(); }

    /// Brings every group up to date, at most once a frame.
    void CheckActionsRefresh();

private:
    services::PromoActionsSaveData& Section() const;
    bool IsAvailable(const PromoActionData& action) const;
    const PromoActionData* FindBestAvailable(const std::string& groupId) const;
    void RefreshGroup(const std::string& groupId);
    void SaveChange(const PromoActionData& action, services::SaveReason reason);

    PromoActionsConfig& _config;
    services::ISaveLoadService& _saves;
    ITimeService& _time;
    std::optional<int> _updatedAtFrame;
};

} // namespace meta
