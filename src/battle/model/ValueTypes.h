/*
 * Lets a header name battle, UI and menu types without including where they are defined. The
 * classes and structs are incomplete here, which is enough for pointers and references. The enums
 * can already be held by value.
 */
#pragma once

// The types that components hold, only declared, so that editing one of them does not rebuild the whole battle.

namespace engine {
class SceneObject;
}

namespace ui {
class ButtonDefault;
class SpriteProgressBar;
class UiProgressBar;
} // namespace ui

namespace meta {
enum class UnitRarity;
}

namespace battle {

// A scoped enum declared without a base rests on `int` and has a known size at once, though its
// enumerators still need the definition. That definition must keep the same base, as BattleResult
// does, or the two will not compile together.
enum class AbilityType;
enum class ArmamentType;
enum class BattleResult;
enum class EffectGroup;
enum class EffectTypeId;
enum class GameArea;
enum class Stats;
enum class StatsUnit;
enum class StatusTypeId;
enum class SummonUnitType;

// Holding one of these by value or reading a member needs the full definition in that source file.
struct AbilityStats;
struct BattlePointsProgressData;
struct BughaiSkillData;
struct ChampionStats;
struct CritSetup;
struct DamageViewData;
struct EffectSetup;
struct EnemyStats;
struct EvolveData;
struct FullAreaSetup;
struct HitAreaSetup;
struct JumpData;
struct LaserSetup;
struct LevelSpawnData;
struct PierceSetup;
struct ProjectileSetup;
struct ScaleValueContainer;
struct StatusSetup;
struct SummonAllyStats;
struct SummonSetup;
struct TeslaSetup;
struct TrajectoryData;
struct TurretSetup;
struct TurretStats;
struct VulnerabilityModifier;
struct WaveSpawnData;

class BattlePointsBarView;
class BughaiSkillView;
class CardsAppliedView;
class CastleAnimator;
class ChampionAnimator;
class CharacterAnimator;
class ColorChanger;
class CooldownBar;
class ElementView;
class FxContainer;
class IAbilityTakenAnimator;
class IAttackAnimator;
class IEntityView;
class IMovementAnimator;
class IPhysicObject;
class ISkillAnimator;
class LaserView;
class LightningView;
class ManaView;
class StatValues;
class ViewObject;
class WaveBarView;

} // namespace battle
