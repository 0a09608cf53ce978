/*
 * Switches, reloads and unloads environments in a running engine, and checks scene loading and the
 * arithmetic of progress trees. Templated stages note their completion and the disposal of their
 * service in one Script, reached through Local, and tests compare that text to see what happened
 * and in which order. The fixture registers the stages, starts the game and waits for
 * Initialization, so a test begins with that completion already noted. The ProgressTest cases use
 * no fixture and compare the list of reported values instead.
 */
#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "framework/di/DiWrapper.h"
#include "framework/environments/EnvironmentsManager.h"
#include "framework/environments/GameController.h"
#include "framework/scenes/ScenesController.h"
#include "framework/startup/Startup.h"
#include "support/EngineTest.h"

namespace framework {
namespace {

using enum EEnvironmentType;
using testing::ElementsAre;

/// A progress handler that keeps every value it reports.
struct RecordedProgress {
    ProgressHandler Handler;
    std::vector<float> Values;
    // Declared last, so that it is built after the handler and the list it uses and destroyed
    // before them.
    const Subscription Reports =
        Handler.OnProgressChanged.Subscribe([this](const ProgressData& data) { Values.push_back(data.Value); });
};

struct Script {
    std::string Events;
    // Empty means that no stage fails, since an empty optional equals no stage.
    std::optional<EEnvironmentType> Failing;
};

// Each event ends in a comma and a space, so the expected texts end that way too.
void Note(std::string_view what, EEnvironmentType type) {
    Local<Script>().Events += fmt::format("{} {}, ", what, type);
}

// The stage is a template argument, so each stage registers a service type of its own and a
// disposal tells whose it was.
template <EEnvironmentType Stage>
struct StageService : IDisposable {
    void Dispose() override { Note("dispose", Stage); }
};

template <EEnvironmentType Stage>
struct StageEnvironment : LatticeEnvironment {
    struct Module : ModuleInitializer {
        void Initialize() override { Register<StageService<Stage>>(); }
    };

    EEnvironmentType EnvironmentType() const override { return Stage; }
    void FillModules() override { Add<Module>(); }
    void OnEnvironmentComplete() override { Note("complete", Stage); }

    Task<> Load(ProgressNode progress) override {
        // Keeps the load unfinished for at least a frame, so that switches started together
        // overlap.
        co_await NextFrame();
        if (Local<Script>().Failing == Stage)
            Fail("no luck");
        progress.CompleteAll();
    }
};

class EnvironmentsTest : public tests::EngineTest {
protected:
    // The stages are registered before Startup is created, since the start already loads
    // Initialization from them.
    EnvironmentsTest() {
        AddStages<Initialization, Core, Main, BattleRelease, BattleDebug>();
        TheEngine.IsDebug = true;
        SceneObject::Create("Entry").AddComponent<Startup>();
        RunUntil([] { return GameController::IsEnvironmentReady(Initialization); });
    }

    template <EEnvironmentType... Stages>
    static void AddStages() {
        (AssemblyScanner::AddToRun<LatticeEnvironment, StageEnvironment<Stages>>(), ...);
    }

    // Empties the text as it reads it, so the next check sees only what happened since.
    static std::string TakeEvents() { return std::exchange(Local<Script>().Events, {}); }
};

TEST_F(EnvironmentsTest, ASwitchLoadsWhatItRequiresAndUnloadsTheRest) {
    Await(GameController::SwitchEnvironmentAsync(BattleRelease));
    EXPECT_EQ(TakeEvents(), "complete Initialization, complete Core, complete Main, complete BattleRelease, ");

    // Core and Main are required by both battles and stay loaded, so only the battle stage is
    // exchanged.
    Await(GameController::SwitchEnvironmentAsync(BattleDebug));
    EXPECT_EQ(TakeEvents(), "dispose BattleRelease, complete BattleDebug, ");
    EXPECT_THAT(EnvironmentsManager::LoadedEnvironmentTypes(), ElementsAre(Initialization, Core, Main, BattleDebug));

    // The restart disposes in the reverse of the loading order and leaves Initialization alone.
    // Core then completes with no switch asked for here, which the extra frames leave time for.
    Await(GameRestarter::Restart());
    RunFrames(5);
    EXPECT_EQ(TakeEvents(), "dispose BattleDebug, dispose Main, dispose Core, complete Core, ");
    EXPECT_THAT(Logs.Messages(LogLevel::Error), testing::IsEmpty());
}

TEST_F(EnvironmentsTest, OverlappingSwitchesAreAbsorbedOrRefused) {
    // Drops the completion of Initialization that the fixture left behind.
    TakeEvents();
    // The second switch to Core joins the first, hence a single completion. The one to Main is
    // refused with a log message and does not throw, as Await would pass an exception on.
    Await(WhenAll(GameController::SwitchEnvironmentAsync(Core), GameController::SwitchEnvironmentAsync(Core),
                  GameController::SwitchEnvironmentAsync(Main)));
    EXPECT_EQ(TakeEvents(), "complete Core, ");
    EXPECT_TRUE(Logs.Contains("Cannot switch to environment Main! Environment Core is loading!"));
    EXPECT_FAILS_WITH(Await(GameController::SwitchEnvironmentAsync(Core)),
                      "Environment with id = Core is already loaded!");
}

TEST_F(EnvironmentsTest, AFailedSwitchStopsLoadingAndPassesTheErrorOn) {
    const auto handler = std::make_shared<LoadingHandler>();
    GameController::Initialize(handler);
    Local<Script>().Failing = Core;
    EXPECT_FAILS_WITH(Await(GameController::SwitchEnvironmentAsync(Core)), "no luck");
    EXPECT_FALSE(handler->IsLoading());
}

TEST_F(EnvironmentsTest, AServiceHeldPastItsUnloadIsReportedOnce) {
    Await(GameController::SwitchEnvironmentAsync(Core));
    // Holds the service of the first load through the reload, which gives the one error expected.
    // The later unload must add none, although this reference is still alive.
    const auto held = DiWrapper::Create<StageService<Core>>();
    Await(GameController::ReloadEnvironmentAsync(Core));
    Await(GameController::UnloadEnvironmentAsync(Core));
    EXPECT_THAT(Logs.Messages(LogLevel::Error), ElementsAre(testing::StartsWith("There's memory leak!")));
}

TEST_F(EnvironmentsTest, AnUnloadForgetsThePicturesThatNothingHolds) {
    Resources::MountText("Sprites/Test/Held.svg", R"(<svg width="8" height="8"/>)");
    Resources::MountText("Sprites/Test/Dropped.svg", R"(<svg width="8" height="8"/>)");
    Await(GameController::SwitchEnvironmentAsync(BattleRelease));

    const Sprite held = Sprite::Load("Test/Held");
    // Only the number is kept; the sprite itself is a temporary and is gone after this line. The
    // next line shows that the picture outlives it until an unload.
    const uint64_t dropped = Sprite::Load("Test/Dropped").Data().Serial;
    EXPECT_EQ(Sprite::Load("Test/Dropped").Data().Serial, dropped);

    Await(GameController::SwitchEnvironmentAsync(BattleDebug));
    EXPECT_EQ(Sprite::Load("Test/Held").Data().Serial, held.Data().Serial);
    EXPECT_NE(Sprite::Load("Test/Dropped").Data().Serial, dropped);
}

TEST_F(EnvironmentsTest, UnloadsReportProgressUpToTheWholeAndNoFurther) {
    struct RecordingHandler : LoadingHandler {
        void ReportProgress(const ProgressData& data) override { Values.push_back(data.Value); }
        std::vector<float> Values;
    };
    const auto handler = std::make_shared<RecordingHandler>();
    GameController::Initialize(handler);
    Await(GameController::SwitchEnvironmentAsync(BattleRelease));

    // The manager's own unload of everything reports to whatever tree it is given.
    ProgressHandler progress;
    const Subscription reports =
        progress.OnProgressChanged.Subscribe([&](const ProgressData& data) { handler->Values.push_back(data.Value); });
    // The order matters, as each unload starts from what the one before left: the switch swaps
    // BattleRelease for BattleDebug, the second removes BattleDebug, and the last removes the
    // rest.
    const std::pair<const char*, std::function<Task<>()>> unloads[] = {
        {"on a switch", [] { return GameController::SwitchEnvironmentAsync(BattleDebug); }},
        {"one", [] { return GameController::UnloadEnvironmentAsync(BattleDebug); }},
        {"all", [&] { return EnvironmentsManager::UnloadAllEnvironments(progress.CreateNode()); }},
    };
    for (const auto& [name, unload] : unloads) {
        SCOPED_TRACE(name);
        // Drops what the earlier load or unload reported, so a final 1 must come from this one.
        handler->Values.clear();
        Await(unload());
        RunFrames(5);
        // Must stop the test here: Each accepts an empty list, and back on one is undefined.
        ASSERT_FALSE(handler->Values.empty());
        EXPECT_THAT(handler->Values, testing::Each(testing::Le(1.0f)));
        EXPECT_FLOAT_EQ(handler->Values.back(), 1);
    }
}

// Core requires Main and Main requires Core. Registering throws with the path, which ends at the
// stage it began with, while Validate writes the problem to the log.
TEST_F(EnvironmentsTest, ACycleOfRequirementsIsNamed) {
    const StartupConfig config{"Loop", Core, {{Core, {Main}}, {Main, {Core}}}};
    EXPECT_FAILS_WITH(EnvironmentsManager::RegisterConfig(config), "Core->Main->Core");
    config.Validate(true);
    EXPECT_TRUE(Logs.Contains("Loop: <color=red>Can't resolve dependencies!</color>"));
}

TEST_F(EnvironmentsTest, ScenesLoadByBuildIndex) {
    Resources::MountText("Scenes/0.xml", "<Object/>");
    Resources::MountText("Scenes/1.xml", "<Object/>");
    ScenesController::LoadScene(0, LoadSceneMode::Single);
    Await(ScenesController::LoadAndActiveSceneAsync(1));
    EXPECT_EQ(ScenesController::GetActiveScene(), 1);
    // With the active scene 1 gone, scene 0 becomes the active one again.
    Await(ScenesController::UnloadSceneAsync(1));
    EXPECT_EQ(ScenesController::SceneCount(), 1);
    EXPECT_EQ(ScenesController::GetActiveScene(), 0);
}

TEST(ProgressTest, ChildrenShareTheirParentEqually) {
    RecordedProgress progress;
    const ProgressNode root = progress.Handler.CreateNode();
    const ProgressNode stepped = root.CreateChild("steps", 4);
    const ProgressNode split = root.CreateChild();

    // Each of the two children is worth a half, so one step of four adds 0.5 / 4 = 0.125. Half of
    // the other child then adds 0.25, giving 0.375, and completing the root fills up the rest. A
    // node counted in steps takes no children.
    stepped.CompleteStep();
    split.CreateChildren(2).front().CompleteAll();
    root.CompleteAll();
    EXPECT_THAT(progress.Values, ElementsAre(0.125f, 0.375f, 1.0f));
    EXPECT_THROW(stepped.CreateChild(), Error);
}

// What is done already counts once, and the whole never passes 1; a child made late still adds its share.
TEST(ProgressTest, ANodeAddsOnlyWhatIsLeftOfIt) {
    RecordedProgress progress;

    const ProgressNode root = progress.Handler.CreateNode();
    const ProgressNode late = root.CreateChild();
    const ProgressNode stepped = root.CreateChild("steps", 2);
    // As the only child so far it carries all of late's half, giving 0.5. The second child is then
    // one of two and adds 0.25, giving 0.75; completing it again reports 0.75 once more.
    late.CreateChild().CompleteAll();
    const ProgressNode second = late.CreateChild();
    second.CompleteAll();
    second.CompleteAll();
    EXPECT_THAT(progress.Values, ElementsAre(0.5f, 0.75f, 0.75f));

    progress.Values.clear();
    // The step adds 0.25 to 0.75 and reaches 1. The other half of stepped would make 1.25, but the
    // total stays at 1, and each call still reports.
    stepped.CompleteStep();
    stepped.CompleteAll();
    stepped.CompleteStep();
    EXPECT_THAT(progress.Values, ElementsAre(1.0f, 1.0f, 1.0f));

    // A new root counts from nothing again: the steps give 0.25 and 0.5, a step beyond the last
    // adds nothing, and completing the root gives 1.
    const ProgressNode other = progress.Handler.CreateNode();
    const ProgressNode halves = other.CreateChild("halves", 2);
    other.CreateChild();
    progress.Values.clear();
    halves.CompleteStep();
    halves.CompleteAll();
    halves.CompleteStep();
    other.CompleteAll();
    EXPECT_THAT(progress.Values, ElementsAre(0.25f, 0.5f, 0.5f, 1.0f));
}

} // namespace
} // namespace framework
