/*
 * Runs a fixed list of pool fills, giving up the frame after each one so that the work is spread
 * out.
 */
#include "app/loading/PoolPrewarmer.h"

#include "data/prefabs/PrefabFactory.h"
#include "services/audio/SoundEmitter.h"
#include "ui/fly/FlyText.h"

namespace app {

Task<> PoolPrewarmer::Prewarm(data::PrefabFactory* factory, ProgressCallback onProgress) {
    const std::vector<Action> items{
        [&] { factory->Prewarm("Vfx/", "fx_skill_red_target", 30); },
        [&] { factory->Prewarm("Vfx/", "fx_skill_blue_target", 30); },
        [&] { factory->Prewarm<ui::BattleFlyText>(30); },
        [&] { factory->Prewarm<services::SoundEmitter>(15); },
    };
    for (size_t i = 0; i < items.size(); ++i) {
        items[i]();
        // Counts finished items, so four items report 0.25, 0.5, 0.75 and 1, and the last call is
        // always 1.
        if (onProgress)
            onProgress(static_cast<float>(i + 1) / static_cast<float>(items.size()));
        co_await NextFrame();
    }
}

} // namespace app
