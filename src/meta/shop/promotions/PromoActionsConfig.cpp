/*
 * Turns a row of the promotions table into an action and checks it before handing it on. The
 * checks work on parsed values, so they rely on the fallbacks that parsing puts in.
 */
#include "meta/shop/promotions/PromoActionsConfig.h"

#include "data/text/TagUtils.h"
#include "data/unlocks/Unlocks.h"
#include "data/unlocks/UnlocksFactory.h"
#include "meta/shop/promotions/TimeUtils.h"

namespace meta {

namespace {

void Validate(const PromoActionData& action) {
    const auto refuse = [&](std::string_view fault) {
        Fail("{0} PromoAction '{1}' {2}", data::TagUtils::GD, action.Id, fault);
    };
    // `MinValue` is the fallback that `ParseData` passes for the date, so it stands for a missing
    // one here.
    if (action.StartType == PromoActionStartType::StartDate && action.StartDate == DateTime::MinValue())
        refuse("with StartType 'StartDate' must have a valid StartDate");
    if (action.StartType == PromoActionStartType::StartUnlock && data::Empty::Is(action.StartUnlock))
        refuse("with StartType 'StartUnlock' must have a valid StartUnlock");
    // A duration of -1 has become 10950 by now, and such an action needs an unlock to end it. A
    // literal 10950 is treated the same way. The exact comparison works because the constant is
    // assigned unchanged.
    if (action.Duration == TimeUtils::ActionEndlessDays && data::Empty::Is(action.EndUnlock))
        refuse("must have a concrete Duration OR valid EndUnlock");
}

} // namespace

PromoActionData PromoActionsConfig::ParseData(const data::ConfigRow& row) const {
    PromoActionData action{.Id = row[0],
                           .GroupId = row[1],
                           .Priority = row.Int(2),
                           .StartType = row.Enum<PromoActionStartType>(3),
                           .StartDate = data::ParseUtils::ParseDateTime(row[4], DateTime::MinValue()),
                           .StartUnlock = data::UnlocksFactory::ParseUnlock(row[5]),
                           .Duration = TimeUtils::EndlessIfNegative(row.Float(6)),
                           .EndUnlock = data::UnlocksFactory::ParseUnlock(row[7])};
    row.ForgetColumn();
    Validate(action);
    return action;
}

} // namespace meta
