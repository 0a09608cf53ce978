/*
 * Checks that a prefab rendered for a camera texture replaces the one before it, and that clearing
 * the service leaves neither model nor camera in the scene.
 */
#include "UiTest.h"
#include "engine/assets/Theme.h"
#include "ui/camera/CameraTextureService.h"

namespace tests {
namespace {

using namespace engine;

using CameraTextureTest = UiTest;

TEST_F(CameraTextureTest, ShowsOneObjectAtATimeAtItsFullSizeAndRestsAfterwards) {
    Resources::MountText("Units/Model.xml", R"(<GrowOnEnable><Figure figure="Enemies/Goblin"/></GrowOnEnable>)");
    ui::CameraTextureService service(Prefabs);
    service.Load();
    // Both calls come without a wait between them, so the second must displace the first: one
    // model remains, at scale 3 and not 2.
    for (const float scale : {2.0f, 3.0f})
        service.RenderPrefab(ui::CameraTextureType::EnemyInfo, "Units/", "Model", {}, scale);
    RunSeconds(1);

    const auto models = playtest::Player::Find("Model");
    ASSERT_EQ(models.size(), 1u);
    EXPECT_EQ(models[0]->LocalScale(), Vector3(3));
    EXPECT_EQ(models[0]->Children().at(0)->Layer(), Theme::Current().GetLayer("3DRender"));

    service.Clear();
    EXPECT_TRUE(playtest::Player::Find("Model").empty());
    EXPECT_EQ(Scene::FindFirst<Camera>(), nullptr);
}

} // namespace
} // namespace tests
