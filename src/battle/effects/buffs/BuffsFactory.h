#pragma once

#include "battle/effects/buffs/BuffType.h"
#include "data/config/MissingNames.h"

namespace battle {

class BuffsConfig;
class GameEntity;

/// Makes buffs, which take effect in the next fixed step and last for the rest of the battle.
class IBuffsFactory {
public:
    virtual ~IBuffsFactory() = default;

    /// `namedBy` is the row that gave the buff's name, for a miss to name.
    virtual GameEntity& CreateBuff(const std::string& buffId, const data::NameSource& namedBy, int producerId,
                                   int targetId) = 0;
    virtual GameEntity& CreateBuff(BuffType type, float value, const std::string& stringValue, int producerId,
                                   int targetId) = 0;
};

class BuffsFactory final : public IBuffsFactory {
public:
    INJECT(BuffsFactory(BuffsConfig& buffs)) : _buffs(buffs) {}

    GameEntity& CreateBuff(const std::string& buffId, const data::NameSource& namedBy, int producerId,
                           int targetId) override;
    GameEntity& CreateBuff(BuffType type, float value, const std::string& stringValue, int producerId,
                           int targetId) override;

private:
    BuffsConfig& _buffs;
};

} // namespace battle
