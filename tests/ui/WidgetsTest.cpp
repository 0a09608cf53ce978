/*
 * Tests the small interface parts one by one, from buttons, tabs, toggles, hints and grids to
 * flying notices and resource bars. Each test builds its part from markup or by hand, drives it
 * with taps and simulated time, and checks where it comes to rest. Many cases interrupt an
 * animation or repeat a call too early, because the end state must not depend on that. Services
 * that a test makes for itself are disposed of and their hooks forgotten before they go out of
 * scope.
 */
#include "UiTest.h"
#include "data/config/ConfigsLoader.h"
#include "data/constants/CommonConstantsConfig.h"
#include "data/resources/InitDefaultResourceService.h"
#include "data/resources/MaxResourceService.h"
#include "data/resources/RestoreResourceService.h"
#include "engine/render/Screen.h"
#include "ui/animation/JumpAnimationPreset.h"
#include "ui/animation/ObjectAutoDisabler.h"
#include "ui/bars/ResourceBarsContainer.h"
#include "ui/buttons/TabGroup.h"
#include "ui/buttons/ToggleButton.h"
#include "ui/camera/CameraService.h"
#include "ui/fly/FlyIcon.h"
#include "ui/fly/FlyIconService.h"
#include "ui/fly/FlyText.h"
#include "ui/fly/FlyTextService.h"
#include "ui/widgets/AutoGrid.h"
#include "ui/widgets/HintWidget.h"

namespace tests {
namespace {

using namespace engine;
using data::ResourceType;
using ::testing::ElementsAre;

// The tab group is a template, so it needs a concrete, registered class that the markup can name
// as its type.
class ResourceTabs final : public ui::TabGroup<ResourceType> {};
REGISTER_COMPONENT(ResourceTabs)

using WidgetsTest = UiTest;

TEST_F(WidgetsTest, AButtonSquashesInAPausedGameAndRecoversEvenIfBlockedMeanwhile) {
    SceneObject& button = Add("<Button/>");
    const Vector2 middle = button.WorldRect().Center();
    // Game time stands still from here on, so the squash has to run on time that the pause does
    // not touch.
    Time::SetTimeScale(0);
    engine::Input::Post({.What = InputEvent::Kind::PointerDown, .Position = middle});
    RunSeconds(0.2f);
    EXPECT_LT(button.Find("Body")->LocalScale().y, 1);
    // The blocker arrives between press and release. The release must still bring the body back to
    // full height, or the button would stay squashed.
    Blocker.AddBlocker("Busy");
    engine::Input::Post({.What = InputEvent::Kind::PointerUp, .Position = middle});
    RunSeconds(0.2f);
    EXPECT_EQ(button.Find("Body")->LocalScale().y, 1);
}

TEST_F(WidgetsTest, TabsReportAChangeAndARefusalButNotTheSelectedTab) {
    auto& tabs =
        Add(R"(<Tabs type="ResourceTabs"><Tab bind="_tabItems[Gold]" name="A"/><Tab bind="_tabItems[Gem]" name="B"/>
                        <Tab bind="_tabItems[Scroll]" name="C"/></Tabs>)")
            .RequireComponent<ResourceTabs>();
    std::vector<std::string> calls;
    tabs.Init([&](ResourceType key, ui::TabItem::State state) { calls.push_back(fmt::format("{0} {1}", key, state)); });
    Await(tabs.SetSelectedTab(ResourceType::Gold));
    tabs.SetLockedTab(ResourceType::Scroll);
    // A is already selected and stays silent, C is locked and reports the refusal, B reports once
    // for two taps, and A is a change again. Neither the selection nor the lock set from code is
    // reported.
    for (const char* tab : {"A", "C", "B", "B", "A"})
        TapNow(tab);
    EXPECT_THAT(calls, ElementsAre("Scroll Locked", "Gem Selected", "Gold Selected"));
}

TEST_F(WidgetsTest, AToggleEndsInTheStateThatItsOwnerReportedLast) {
    SceneObject& object = Add(R"(<Toggle name="Toggle"/>)");
    auto& toggle = object.RequireComponent<ui::ToggleButton>();
    toggle.Initialize(true);
    // The action's result is the new state, so three taps lead from on to off, on and off. They
    // come without a pause for the knob, which must still end on the left, the side for off.
    toggle.SetClickAction([&] { return !toggle.IsToggled(); });
    for (int i = 0; i < 3; ++i)
        TapNow("Toggle");
    RunSeconds(0.5f);
    EXPECT_FALSE(toggle.IsToggled());
    EXPECT_LT(object.FindDescendant("Knob")->Position().x, object.Position().x);
}

TEST_F(WidgetsTest, AHintSurvivesATapInsideButNotOneOutside) {
    SceneObject& hint = Add(R"(<Hint name="Hint"><Text key="Hello"/></Hint>)");
    hint.RequireComponent<ui::HintWidget>().Show();
    RunSeconds(0.5f);
    // The tap lands in the middle of the hint; the later one at 10, 10 lies outside and closes it.
    TapNow("Hint");
    RunSeconds(0.5f);
    EXPECT_TRUE(hint.IsActiveSelf());
    ThePlayer.TapAt({10, 10});
    RunSeconds(0.5f);
    EXPECT_FALSE(hint.IsActiveSelf());
}

TEST_F(WidgetsTest, AutoGridCentresItsLastLineAndIsFlatWhenEmpty) {
    SceneObject& grid = Add(R"(<AutoGrid size="320 999"/>)");
    grid.RequireComponent<ui::AutoGrid>().SetElementsPerLine(3);
    // An empty grid takes no height, whatever its markup asks for.
    EXPECT_EQ(grid.Size().y, 0);
    for (int i = 0; i < 5; ++i)
        SceneObject::Create("Cell", &grid).SetSizeDelta({1, 50});
    // Called again so that the grid arranges the cells added since.
    grid.RequireComponent<ui::AutoGrid>().SetElementsPerLine(3);
    // Two lines of 50 with a gap of 20 make 120. Three columns in 320 are (320 - 40) / 3 = 93.33
    // wide, which centres the third at 273.33. The last line holds two cells, 206.67 wide
    // together, so it starts at 56.67 and its first cell is centred at 103.33, 70 below the top.
    EXPECT_EQ(grid.Size().y, 120);
    EXPECT_NEAR(grid.Children()[2]->AnchoredPosition().x, 273.33f, 0.01f);
    EXPECT_NEAR(glm::distance(grid.Children()[3]->AnchoredPosition(), Vector2(103.33f, -70)), 0, 0.01f);
}

TEST_F(WidgetsTest, OverlappingJumpsComeBackToTheRestPose) {
    const auto preset = Resources::LoadData<ui::JumpAnimationPreset>("Presets/JumpAnimationPreset");
    const ui::JumpAnimationSettings& jump = preset.JumpSettings.at(ui::JumpType::BuildingClicked);
    SceneObject& house = SceneObject::Create("House");
    const Task<> first = jump.ApplyTo(house);
    RunSeconds(0.2f);
    EXPECT_GT(house.LocalPosition().y, 0);
    // The second jump starts while the house is in the air. It must come down to the ground and to
    // full scale, not to the pose in which it found the house.
    Await(jump.ApplyTo(house));
    EXPECT_EQ(house.LocalPosition(), Vector3(0));
    EXPECT_EQ(house.LocalScale(), Vector3(1));
}

TEST_F(WidgetsTest, ShowingWithoutALifetimeCancelsAPendingHide) {
    auto& shown = SceneObject::Create("Notice").AddComponent<ui::ObjectAutoDisabler>();
    shown.ShowWithLifetime();
    // A lifetime of 0 means no hiding at all, and it must also call off the hide that the first
    // call scheduled. The 3 seconds are longer than the default lifetime, which the last lines
    // show to be over within 2.1.
    shown.ShowWithLifetime(0);
    RunSeconds(3);
    EXPECT_TRUE(shown.Object().IsActiveSelf());
    shown.ShowWithLifetime();
    RunSeconds(2.1f);
    EXPECT_FALSE(shown.Object().IsActiveSelf());
}

TEST_F(WidgetsTest, NoticesReplaceEachOtherStayOnScreenAndArePooledOnce) {
    auto& cameras = Show(R"(<CameraService><Camera bind="_mainCamera _uiCamera"/></CameraService>)")
                        .RequireComponent<ui::CameraService>();
    ui::FlyTextService service(Prefabs, cameras);
    ui::FlyTextService::SetInstance(service);
    SceneObject& corner = Add(R"(<Canvas anchor="left" size="50" overrideSorting="true" sortingOrder="20"/>)");
    ui::FlyTextService::Create(corner, "First");
    // The second notice replaces the first, so one is left. It is too long to be centred on a
    // canvas at the left edge and has to be moved inwards.
    ui::FlyTextService::Create(corner, "A second, rather long notice");
    RunSeconds(0.5f);
    ASSERT_EQ(Scene::FindAll<ui::FlyText>().size(), 1u);
    // Five above the canvas it was created from, so it is drawn over that.
    EXPECT_EQ(Scene::FindFirst<ui::FlyText>()->Canvas->SortingOrder(), 25);
    EXPECT_GT(Scene::FindFirst<ui::FlyText>()->Container->WorldRect().Min.x, -1);

    service.DisposeAllFlyTexts();
    // Leaves time for anything still pending on the disposed notices. If one went into the pool
    // twice, both twins below would get the same object and only one would be found.
    RunSeconds(3);
    for (int i = 0; i < 2; ++i)
        ui::FlyTextService::Create({.Parent = corner, .Text = "Twin", .IsUnique = false});
    EXPECT_EQ(Scene::FindAll<ui::FlyText>().size(), 2u);
    service.Dispose();
    Hooks::Forget(&service);
}

TEST_F(WidgetsTest, ANoticeStaysOnThePanelOfItsWindowAtEitherSize) {
    auto& cameras = Show(R"(<CameraService><Camera bind="_mainCamera _uiCamera"/></CameraService>)")
                        .RequireComponent<ui::CameraService>();
    ui::FlyTextService service(Prefabs, cameras);
    ui::FlyTextService::SetInstance(service);
    // The button stands at the right of its row, so a notice centred on it would easily stick out
    // over the panel's edge.
    SceneObject& window = Add(R"(<Rect><DialogPanel><Row height="150" align="Right"><Button name="Go" size="420 150"/>
                                 </Row></DialogPanel></Rect>)");
    for (const Vector2& size : {Vector2(540, 960), Vector2(1080, 2340)}) {
        Screen::SetSize(size);
        RunFrames();
        for (const char* notice : {"Upgrade the Town Hall to level 1 to unlock",
                                   "A notice far too long to fit on any panel of this game at its own size"}) {
            ui::FlyTextService::Create(*window.FindDescendant("Go"), notice);
            RunSeconds(0.5f);
            // Measured anew for each notice, since the panel changes with the size of the screen.
            const Rect panel = window.FindDescendant("Panel")->WorldRect();
            const Rect text = Scene::FindFirst<ui::FlyText>()->Container->WorldRect();
            EXPECT_GE(text.Min.x, panel.Min.x) << notice << " at " << size.x;
            EXPECT_LE(text.Max.x, panel.Max.x) << notice << " at " << size.x;
        }
    }
    service.Dispose();
    Hooks::Forget(&service);
}

// A notice from a button at the screen's corner shows whole, clear of the edges, for the whole of its flight.
TEST_F(WidgetsTest, ANoticeFromTheCornerOfTheScreenShowsWholeAtEitherSize) {
    auto& cameras = Show(R"(<CameraService><Camera bind="_mainCamera _uiCamera"/></CameraService>)")
                        .RequireComponent<ui::CameraService>();
    ui::FlyTextService service(Prefabs, cameras);
    ui::FlyTextService::SetInstance(service);
    SceneObject& corner = Add(R"(<Rect anchor="top-right" pivot="1 1" size="120"/>)");
    for (const Vector2& size : {Vector2(1080, 1920), Vector2(1080, 2340)}) {
        Screen::SetSize(size);
        RunFrames();
        ui::FlyTextService::Create(corner, "Reach stage 4 to unlock");
        // The margin is given in layout units and scaled to pixels, the unit in which the screen
        // size is compared here.
        const float margin = 8 * Screen::Scale();
        // Twenty steps of 0.1 follow the notice for 2 seconds, so that a stray position in
        // mid-flight is caught and not just one at the end.
        for (int step = 0; step < 20; ++step) {
            RunSeconds(0.1f);
            const Rect text = Scene::FindFirst<ui::FlyText>()->Container->WorldRect();
            EXPECT_GE(text.Min.x, margin) << size.y << " after " << step;
            EXPECT_LE(text.Max.x, size.x - margin) << size.y << " after " << step;
            EXPECT_LE(text.Max.y, size.y - margin) << size.y << " after " << step;
        }
    }
    service.Dispose();
    Hooks::Forget(&service);
}

// Adds a wallet and the services around it to the interface, with one row of resource bars on
// screen.
class ResourceBarsTest : public UiTest {
protected:
    ResourceBarsTest() {
        data::ConfigsLoader::Load(Constants);
        data::InitDefaultResourceService(Constants, Progress.Clock, Progress.Saves).InitDefaultResources();
        ui::ResourceBarsContainer::Construct(Wallet, Prefabs, ActiveBars, Restore, Maxima, Timers);
    }

    // The bars work with services that are members of this class. These are gone by the time the
    // base class cleans up, so the bars have to be removed first.
    ~ResourceBarsTest() override { Root.Object().DestroyChildren(); }

    void AddGold(int amount) { Wallet.AddResource(ResourceType::Gold, amount, services::SaveReason::TutorialEnded); }

    data::CommonConstantsConfig Constants;
    data::ResourceService Wallet{Progress.Saves, Progress.Clock};
    data::RestoreResourceService Restore{Wallet, Constants, Progress.Clock, Progress.Saves};
    data::MaxResourceService Maxima{Constants, Progress.Saves};
    ui::ActiveResourceBarsService ActiveBars;
    SceneObject& Bars = Add(R"(<ResourceBars first=""/>)");
};

TEST_F(ResourceBarsTest, CountsToTheRealAmountEvenWhenAChangeIsUndoneAtOnce) {
    // Adds the difference, so that the total is exactly 1234567 whatever amount the player starts
    // with.
    AddGold(1234567 - Wallet.GetAmount(ResourceType::Gold));
    RunSeconds(2);
    EXPECT_TRUE(ThePlayer.Sees("1 234 567"));
    AddGold(100);
    // Undoes the change before the count can run. The bar must settle on the real amount and not
    // on the one it first set out for.
    AddGold(-100);
    RunSeconds(2);
    EXPECT_TRUE(ThePlayer.Sees("1 234 567"));
}

TEST_F(ResourceBarsTest, IconsFlyToTheNewestBarOfTheirResourceAndGoBackToThePool) {
    SceneObject& newer = Add(R"(<ResourceBars first="" third=""/>)");
    ui::FlyIconService flights(Prefabs, ActiveBars);
    flights.AppearAndFlyTo({{10, data::ResourceReward{ResourceType::Gold}},
                            {50, data::ResourceReward{ResourceType::Scroll}},
                            {2000, data::ResourceReward{ResourceType::Gem}}},
                           Vector3(300, 300, 0));
    // The older row has a gold bar as well, but gold flies to the newer one, which gets 4 icons
    // while the older row gets 30. The number of icons does not follow the amounts one to one.
    EXPECT_EQ(newer.GetComponentsInChildren<ui::FlyIcon>().size(), 4u);
    EXPECT_EQ(Bars.GetComponentsInChildren<ui::FlyIcon>().size(), 30u);
    // Destroys the target with icons still on their way. None may be left over after the flight,
    // and gold's active bar must again be the one in the older row.
    newer.Destroy();
    RunSeconds(4);
    EXPECT_TRUE(Scene::FindAll<ui::FlyIcon>().empty());
    EXPECT_TRUE(ActiveBars.GetActiveBar(ResourceType::Gold)->Object().IsChildOf(Bars));
}

} // namespace
} // namespace tests
