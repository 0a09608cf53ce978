#pragma once

#include "data/presets/BasePreset.h"
#include "data/rewards/RewardData.h"
#include "engine/assets/Sprite.h"

namespace data {

/// The icons of resources and custom rewards, and some sprites by name. Each comes as a list of sizes,
/// and a size id beyond the list takes its last entry.
class SpritePreset : public BasePreset<SpritePreset> {
public:
    /// Only resource and custom rewards have one.
    Sprite GetSprite(const RewardData& reward, int sizeId) const;
    Sprite GetSprite(ResourceType type, int sizeId) const;
    /// None for an unknown name.
    Sprite TryGetCommonSprite(const std::string& name, int sizeId) const;

private:
    OrderedMap<ResourceType, std::vector<Sprite>> _resourcePreset;
    OrderedMap<CustomRewardType, std::vector<Sprite>> _customPreset;
    OrderedMap<std::string, std::vector<Sprite>> _commonSprites;

    FIELDS(_resourcePreset, _customPreset, _commonSprites)
};

/// The look of each resource's card.
class ResourceCardPreset : public BasePreset<ResourceCardPreset> {
public:
    struct Data {
        Sprite Icon;
        Sprite Frame;

        FIELDS(Icon, Frame)
    };

    const Data& GetData(ResourceType type) const { return _cards.at(type); }

private:
    OrderedMap<ResourceType, Data> _cards;

    FIELDS(_cards)
};

} // namespace data
