#pragma once

#include "engine/assets/Sprite.h"
#include "framework/Prelude.h"

namespace ui {

/// Finds sprites by their names below "Sprites/". The engine reads each file once, so this keeps no state.
class SpriteLoader final {
public:
    static constexpr const char* GeneralFolderPath = "Sprites/";
    static constexpr const char* ChampionsFolder = "Champions/";
    static constexpr const char* BattleSkillsFolder = "BattleSkills/";
    static constexpr const char* EnemiesFolder = "Enemies/";
    static constexpr const char* SkillsFolder = "Skills/";
    static constexpr const char* FramesFolder = "Frames/";
    static constexpr const char* TurretsFolder = "Turrets/";
    static constexpr const char* QuestsFolder = "Quests/";
    static constexpr const char* SummonsFolder = "Summons/";
    static constexpr const char* BuildingsFolder = "Buildings/";
    static constexpr const char* ChestsFolder = "Chests/";
    static constexpr const char* BankLotsFolder = "BankLots/";
    static constexpr const char* DamageTypeIconsFolder = "DamageTypeIcons/";
    static constexpr const char* RuneStonesFolder = "RuneStones/";

    /// A missing sprite is an error.
    static Sprite Get(const std::string& name);
    static Sprite GetQuestsSprite(const std::string& name) { return Get(QuestsFolder + name); }
};

} // namespace ui
