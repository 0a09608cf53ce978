/*
 * Looks up sprite lists by reward, resource type or name, and lets `BySize` pick one entry.
 */
#include "data/presets/SpritePreset.h"

namespace data {
namespace {

Sprite BySize(const std::vector<Sprite>& sizes, int sizeId) {
    if (sizes.empty())
        Fail("A list of sprites in SpritePreset is empty");
    // With three sizes, id 5 gives index 2 and id -1 gives index 0.
    return sizes[math::Clamp(sizeId, 0, static_cast<int>(sizes.size()) - 1)];
}

} // namespace

Sprite SpritePreset::GetSprite(const RewardData& reward, int sizeId) const {
    if (const auto* resource = reward.TryAs<ResourceReward>())
        return GetSprite(resource->ResourceType, sizeId);
    if (const auto* custom = reward.TryAs<CustomReward>())
        return BySize(_customPreset.at(custom->CustomType), sizeId);
    Fail("No implementation of 'GetSpriteFor()' for RewardData type '{0}'", reward.KindName());
}

Sprite SpritePreset::GetSprite(ResourceType type, int sizeId) const {
    return BySize(_resourcePreset.at(type), sizeId);
}

// An unknown name gives an empty sprite, but a known name with an empty list still fails in
// `BySize`.
Sprite SpritePreset::TryGetCommonSprite(const std::string& name, int sizeId) const {
    const std::vector<Sprite>* sizes = _commonSprites.Find(name);
    return sizes ? BySize(*sizes, sizeId) : Sprite();
}

} // namespace data
