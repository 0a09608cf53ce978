/*
 * Shows a single object tree on a stage of its own, with or without a running game. ShowTree makes
 * sure there are texts, loads the template, has MakeStage replace the previous stage, and clones
 * the tree into the new one. It then plays an animator state and runs two frames.
 */
#include "data/config/ConfigsLoader.h"
#include "data/localization/LocalizationService.h"
#include "data/localization/LocalizationsConfig.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "playtest/Command.h"

namespace playtest {
namespace {

using namespace engine;

constexpr auto StageName = "PreviewStage";

constexpr auto InterfaceStage = R"(
<Canvas sortingOrder="900">
  <Image color="#46608c"/>
</Canvas>)";

constexpr auto WorldStage = R"(
<Object>
  <Camera main="true" depth="100" position="0 38.3 -32.1" rotation="50 0 0" background="#78c850"/>
</Object>)";

/// Gives the tree a canvas or a camera unless it is a whole scene.
SceneObject& MakeStage(const SceneObject& tree) {
    if (SceneObject* previous = Scene::Find(StageName))
        previous->Destroy();
    Resources::MountText("Preview/Interface.xml", InterfaceStage);
    Resources::MountText("Preview/World.xml", WorldStage);
    SceneObject& stage =
        tree.GetComponentInChildren<Camera>()
            ? SceneObject::Create({})
            : Resources::LoadTemplate(tree.IsRect() ? "Preview/Interface" : "Preview/World").Clone(nullptr);
    // The name is how the next preview finds this stage and destroys it, along with the tree
    // beneath it.
    stage.SetName(StageName);
    return stage;
}

/// Stands in for the game's texts when no game is running.
struct PreviewTexts {
    data::HardLocalizationsConfig Early;
    data::LocalizationsConfig Other;
    // Must stay below the two configs: members are built in the order of declaration, and this one
    // is constructed from the others.
    data::LocalizationService Service{Early, Other};

    PreviewTexts() {
        data::ConfigsLoader::Load(Early);
        data::ConfigsLoader::Load(Other);
        data::LocalizationService::SetInstance(Service);
    }
};

void ShowTree(Session& game, Arguments& arguments) {
    if (!Hooks::Find<data::LocalizationService>())
        Local<PreviewTexts>();
    const SceneObject& tree = Resources::LoadTemplate(arguments.Word());
    SceneObject& copy = tree.Clone(&MakeStage(tree));
    copy.SetActive(true);
    auto* animator = copy.GetComponentInChildren<Animator>();
    if (!arguments.IsEmpty()) {
        // Only a state asked for by name requires an animator. Without one, a tree that has no
        // animator or no Show state is displayed as it stands.
        if (!animator)
            Fail("'{0}' has no animator", copy.Name());
        animator->Play(arguments.Word());
    } else if (animator && animator->HasState("Show")) {
        animator->Play("Show", 1);
    }
    game.RunFrames(2);
}

const Command Preview("preview PATH [STATE]",
                      "show an object tree in place of the last, and play its animator's state (Show)", ShowTree);

} // namespace

} // namespace playtest
