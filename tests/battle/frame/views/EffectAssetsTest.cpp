/*
 * Clones every effect asset, restarts those with the "fx_" prefix through the system on their root
 * and checks when particles exist anywhere in their tree. The other assets only have to load,
 * clone and be destroyed.
 */
#include "engine/assets/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using EffectAssetsTest = tests::EngineTest;

// Spawners restart an effect through the particle system on its root and take it back after three seconds.
TEST_F(EffectAssetsTest, EveryEffectShowsSomethingAndOnlyLastingOnesOutliveTheirSpawn) {
    for (const std::string& path : Resources::List("Vfx", ".xml")) {
        SCOPED_TRACE(path);
        SceneObject& effect = Resources::LoadTemplate(path).Clone(nullptr);
        if (path.starts_with("Vfx/fx_")) {
            effect.RequireComponent<ParticleSystem>().Restart();
            const auto systems = effect.GetComponentsInChildren<ParticleSystem>();
            const auto isVisible = [&] { return std::ranges::any_of(systems, &ParticleSystem::Count); };
            RunUntil(isVisible, 0.5f);
            RunSeconds(3);
            const bool lasts =
                path.starts_with("Vfx/fx_status_") || path.starts_with("Vfx/fx_synergy_") || path == "Vfx/fx_worm_bury";
            // Equality tests both ways: a short effect with particles left after three seconds
            // fails, and so does a lasting one that has run dry.
            EXPECT_EQ(isVisible(), lasts);
        }
        effect.Destroy();
    }
}

} // namespace
} // namespace engine
