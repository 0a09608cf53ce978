/*
 * Turns what happens to enemies, champions and the castle into animator states, speeds and
 * effects. An attack is timed in two steps: PlayAttack stores the cast time and starts the
 * cross-fade, and EnteredState uses the stored time once "Attack" is reported. CharacterAnimator
 * also keeps a walking flag, which decides whether an idle state stays or turns back into a run.
 * Its ability and death effects take their factory from Hooks, where SetVfxFactory puts it.
 */
#include "battle/frame/views/FxContainer.h"
#include "battle/units/castle/CastleAnimator.h"
#include "battle/units/champions/ChampionAnimator.h"
#include "battle/units/enemies/CharacterAnimator.h"
#include "data/prefabs/VfxFactory.h"

namespace battle {
namespace {

constexpr float Epsilon = 0.01f;
constexpr float FxLifetime = 3;

// The coroutine takes its reference by value, so its frame holds its own copy across the wait,
// long after the launching method has returned.
Task<> ShowFor(Ref<SceneObject> fx, float seconds) {
    fx->SetActive(true);
    co_await Delay(seconds);
    fx->SetActive(false);
}

} // namespace

REGISTER_COMPONENT(CharacterAnimator)
REGISTER_COMPONENT(ChampionView)
REGISTER_COMPONENT(ChampionAttackAnimator)
REGISTER_COMPONENT(ChampionAnimator)
REGISTER_COMPONENT(CastleAnimator)

void TimedAttackAnimator::PlayAttack(std::optional<float> castTime) {
    _attackCastTime = castTime;
    PlayAnimationCrossFade("Attack", _attackTransitionDuration);
}

// The speed is set here and not in PlayAttack because the event time arrives only with the entered
// state. Both times must exceed Epsilon: an empty cast time counts as 0 and leaves "AttackSpeed"
// as it was.
void TimedAttackAnimator::EnteredState(const std::string& state, float eventTime) {
    if (state == "Attack" && eventTime > Epsilon && _attackCastTime.value_or(0) > Epsilon)
        SetSpeed("AttackSpeed", *_attackCastTime, eventTime);
}

void CharacterAnimator::SetVfxFactory(data::VfxFactory& vfx) {
    Hooks::Set(vfx);
}

void CharacterAnimator::PlayMovement() {
    _isWalking = true;
    PlayAnimationCrossFade("Run", TransitionDuration);
}

void CharacterAnimator::PlayIdle() {
    // Must be cleared, or EnteredState would answer the coming "Idle" by starting the run again.
    _isWalking = false;
    PlayAnimationCrossFade("Idle", TransitionDuration);
}

void CharacterAnimator::PlayRevive() {
    PlayAnimationCrossFade("Revive", TransitionDuration);
}

void CharacterAnimator::EnteredState(const std::string& state, float eventTime) {
    TimedAttackAnimator::EnteredState(state, eventTime);
    // An attack ends in "Idle", but a monster that summons or burrows on its way has not stopped.
    if (state == "Idle" && _isWalking)
        PlayMovement();
}

void CharacterAnimator::StartAnimating() {
    Animator().SetSpeed(1);
}

void CharacterAnimator::StopAnimating() {
    // Speed 0 holds the current pose; _isWalking keeps its value, so a later StartAnimating
    // resumes with the same intent.
    Animator().SetSpeed(0);
}

void CharacterAnimator::PlayAppear() {
    if (HpBar)
        HpBar->SetActive(false);
}

void CharacterAnimator::PlayAbilityTaken(const std::string& targetVfx) {
    Hooks::Get<data::VfxFactory>().SpawnVfx(targetVfx, Root.Get(), FxLifetime);
    Log::Info("Heated Enemy!");
}

void CharacterAnimator::PlayDeath() {
    Hooks::Get<data::VfxFactory>().SpawnVfx(VfxPathes::MonstherDeath, View.Get(), FxLifetime);
}

void CharacterAnimator::PlayFx(const std::string& path) {
    FxContainer->SpawnAndRegister(path);
}

void CharacterAnimator::CleanupWhenReturnToPool() {
    // A unit may leave the battle buried or fallen, and the next one must not inherit that.
    _isWalking = false;
    View->SetActive(true);
    Animator().Rebind();
}

void ChampionAnimator::PlaySpawn() {
    Launch(ShowFor(_spawnFx, Lifetime));
}

void ChampionAnimator::PlayUpgrade() {
    Launch(ShowFor(_upgradeFx, Lifetime));
}

void CastleAnimator::PlayAbilityTaken(const std::string&) {
    // Skipping the very start keeps the wall shaking under a hail of blows.
    PlayAnimation("Hit", Animator().CurrentState() == "Hit" ? 0.05f : 0);
}

void CastleAnimator::PlayHeal() {
    Launch(ShowFor(_healFx, FxLifetime));
}

} // namespace battle
