/*
 * Changes the player's resources through the resource service. The dropdown picks the type for Add
 * and Spend, while FillAll goes through the whole enumeration and ignores the choice. Every change
 * is reported under the same save reason.
 */
#include "app/cheats/ResourceCheats.h"

#include "app/cheats/CheatInputs.h"
#include "data/presets/SpritePreset.h"
#include "data/resources/MaxResourceService.h"
#include "data/resources/ResourceService.h"
#include "ui/fly/FlyTextService.h"

namespace app {
namespace {

using data::ResourceType;

constexpr auto Reason = services::SaveReason::Util_ChangeResource;
constexpr int PlentyOfPoints = 1000;
constexpr int PlentyOfCurrency = 1'000'000;
// Ten times this is 2,147,483,630, just below the int limit of 2,147,483,647, so Add cannot
// overflow.
constexpr int LargestAmountToMultiply = 214'748'363;

} // namespace

REGISTER_COMPONENT(ResourceCheatsView)

ResourceCheatsPresenter::ResourceCheatsPresenter(ResourceCheatsView& view, data::ResourceService& resources,
                                                 data::MaxResourceService& maxResources)
    : _view(view), _resources(resources), _maxResources(maxResources) {
    std::vector<DropdownOption> options;
    // The caption must be the enumeration's name, because ReadChoice turns the caption back into a
    // value.
    for (const ResourceType type : EnumValues<ResourceType>())
        options.push_back({EnumName(type), data::SpritePreset::Instance().GetSprite(type, 0)});
    view.DropDown->SetOptions(std::move(options));
    view.AllMaxButton->SetClickAction([this] { FillAll(); });
    view.AddButton->SetClickAction([this] { Add(); });
    view.SpendButton->SetClickAction([this] { Spend(); });
}

// Battle energy is decided first, so a configured maximum for it is not consulted. Other types use
// their maximum if they have one, and otherwise a fixed amount.
int ResourceCheatsPresenter::GetFullAmount(ResourceType type) const {
    if (type == ResourceType::BattleEnergy)
        return PlentyOfPoints;
    const bool isPoints = type == ResourceType::WeeklyActivityPoint || type == ResourceType::DailyActivityPoint ||
                          type == ResourceType::BattlePassPoint;
    return _maxResources.TryGetMax(type).value_or(isPoints ? PlentyOfPoints : PlentyOfCurrency);
}

void ResourceCheatsPresenter::FillAll() {
    // The 64-bit difference cannot overflow. It is negative for a type above its full amount:
    // 1,500 held against 1,000 passes -500.
    for (const ResourceType type : EnumValues<ResourceType>())
        _resources.AddResource(type, math::SaturateToInt(int64_t{GetFullAmount(type)} - _resources.GetAmount(type)),
                               Reason);
    ui::FlyTextService::Create(_view->AllMaxButton->Object(), "Done");
}

void ResourceCheatsPresenter::Add() {
    const auto type = ReadChoice<ResourceType>(*_view->DropDown);
    // Adding nine times the amount makes it tenfold: 50 gains 450 and becomes 500. Zero is treated
    // as 1 and gains 9, since multiplying it would change nothing.
    const int amount = std::max(_resources.GetAmount(type), 1);
    if (amount <= LargestAmountToMultiply)
        _resources.AddResource(type, 9 * amount, Reason);
}

void ResourceCheatsPresenter::Spend() {
    const auto type = ReadChoice<ResourceType>(*_view->DropDown);
    // Spends nine tenths: of 100, 90 go and 10 remain.
    _resources.TrySpend(type, math::SaturateToInt(static_cast<float>(_resources.GetAmount(type)) * 0.9f), Reason);
}

} // namespace app
