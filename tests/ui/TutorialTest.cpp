/*
 * Runs tutorials from small tables against a menu of two buttons, Fight and Shop. A test describes
 * its steps, Start turns them into rows, loads them and sends the trigger "Go", and taps or
 * further triggers move the guide along. The results are read from the clicks that got through to
 * the menu, the changes between active and inactive, and the saved progress. Other tests cover the
 * designer's handler, the scripted player, resuming after a quit, and the rows that the table
 * refuses.
 */
#include "UiTest.h"
#include "playtest/driver/Tutorials.h"
#include "ui/tutorial/TutorialElement.h"
#include "ui/tutorial/TutorialHandler.h"
#include "ui/tutorial/TutorialUtils.h"

namespace tests {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using ui::TutorialService;

/// The cells of a row that these tests vary. A step with a target points at it and, unless told otherwise, requires a
/// click on it; one that neither says anything nor has a target shows nothing and only waits.
struct Step {
    std::string Id;
    std::string Start = "-";
    std::string Ends = "ButtonClicked";
    std::string Target = {};
    std::string Options = {};
    bool Repeats = false;
    bool Says = true;
    bool Clicks = true;

    std::string Row() const {
        // The cells are joined by tabs, which FillTable splits on, and the line break lets rows be
        // strung together. The flags print as 0 or 1; whether there is a target fills two cells. A
        // step "T" with a target and Clicks off gets 1 in both of those, and 0 for the required
        // click.
        return fmt::format(
            "{0}\t{1}\t{2}\t{7}\t0,0\t{3:d}\t0\t0,0\t0\t20,20\t0,0\t{3:d}\t{8:d}\t{4:d}\t0\t{5}\t{6}\t1\n", Id, Start,
            Ends, !Target.empty(), Repeats, Target, Options, Says ? "Say " + Id : "", !Target.empty() && Clicks);
    }
};

class TutorialTest : public UiTest {
protected:
    TutorialTest() {
        // A click is noted only if the button's action really runs, so a tap that the tutorial
        // refuses leaves no trace in Clicks.
        for (ui::ButtonListener* button : Menu.GetComponentsInChildren<ui::ButtonListener>())
            button->SetClickAction([this, button] { Clicks.push_back(button->Object().Name()); });
        Tutorials.Listen(Tutorials.TutorialActiveChanged, [this](bool isActive) { Changes.push_back(isActive); });
    }

    void Start(std::initializer_list<Step> steps) {
        std::string rows;
        for (const Step& step : steps)
            rows += step.Row();
        StartTutorials(rows);
        // Steps that start on another trigger are loaded but stay idle until the test sends it.
        TutorialService::SendTrigger("Go");
        RunFrames();
    }

    const std::vector<std::string>& Saved() const { return Progress->Tutorials.GetCompletedTutorials(); }

    SceneObject& Menu = Add(
        R"(<Rect name="Menu"><Button name="Fight" label="Fight" pos="-250 -600"/><Button name="Shop" label="Shop" pos="250 -600"/></Rect>)");
    std::vector<std::string> Clicks;
    std::vector<bool> Changes;
};

TEST_F(TutorialTest, LeadsThePlayerToOneButtonAndIsSavedAtItsEnd) {
    Start({{.Id = "Fight_10_1", .Start = "Go"},
           {.Id = "Fight_10_2", .Target = "/UiRoot/Menu/Fight", .Options = R"({"timescale":0.5})"}});
    // The first tap ends the opening step, which any click does, without reaching Shop. The second
    // is refused because the step now running allows Fight alone.
    TapNow("Shop");
    TapNow("Shop");
    EXPECT_TRUE(Clicks.empty());
    EXPECT_EQ(Time::TimeScale(), 0.5f);
    const Rect glow = playtest::Player::Find("GlowContainer").at(0)->WorldRect();
    // The glow's lower left corner lies 10 outside the button's in both directions.
    EXPECT_NEAR(glm::distance(glow.Min + 10.0f, Menu.Find("Fight")->WorldRect().Min), 0, 0.1f);

    TapNow("Fight");
    TapNow("Shop");
    // A completed tutorial does not start again, so Changes holds one true and one false. It is
    // saved under its steps' shared name, without the step number.
    TutorialService::SendTrigger("Go");
    EXPECT_THAT(Clicks, ElementsAre("Fight", "Shop"));
    EXPECT_THAT(Changes, ElementsAre(true, false));
    EXPECT_THAT(Saved(), ElementsAre("Fight_10"));
    EXPECT_THAT(Progress.Saves.Requests, ElementsAre("TutorialEnded: StriId: Fight_10"));
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(TutorialTest, AFinishedStepsTimeoutSparesLaterStepsAndTheLastTimeoutIsAnnounced) {
    Start({{.Id = "T_1", .Start = "Go", .Ends = "<AutoTimeout>,Next", .Options = R"({"timeout":1})"},
           {.Id = "T_2", .Ends = "<AutoTimeout>", .Options = R"({"timeout":3,"block_input":true})"}});
    // Ends T_1 before its timeout of 1 second. Were that timeout still pending, it would end T_2
    // too, and nothing would be active at 2 seconds. T_2 must last its own 3, which 3.2 seconds in
    // total pass.
    TutorialService::SendTrigger("Next");
    RunSeconds(2);
    EXPECT_TRUE(Tutorials.HasActiveTutorials());
    EXPECT_FALSE(Input.IsInputActionAllowedFor(*Menu.Find("Shop")));
    RunSeconds(1.2f);
    EXPECT_THAT(Changes, ElementsAre(true, false));
    EXPECT_TRUE(Input.IsInputActionAllowedFor(*Menu.Find("Shop")));
}

TEST_F(TutorialTest, ReleasesTheRestrictionEvenIfItsTargetHasGone) {
    Tutorials.TargetObjectFinder.AddDynamicTarget("%fight%", *Menu.Find("Fight"));
    Start({{.Id = "T", .Start = "Go", .Ends = "Done", .Target = "%fight%"}});
    TapNow("Shop");
    // The step still holds input to this button when it is destroyed. Ending the step must lift
    // the restriction without the button, so that of the two taps on Shop only the last gets
    // through.
    Menu.Find("Fight")->Destroy();
    TutorialService::SendTrigger("Done");
    TapNow("Shop");
    EXPECT_THAT(Clicks, ElementsAre("Shop"));
}

TEST_F(TutorialTest, ARepeatableTutorialIsNeverSavedAndDoesNotKeepANamesakeFromIt) {
    Start({{.Id = "Intro_1", .Start = "Go", .Ends = "Done"},
           {.Id = "Intro2_1", .Start = "Go,Done", .Ends = "Done", .Repeats = true}});
    // This one trigger ends the steps and is also among those that start Intro2, yet nothing may
    // be active after it. Intro is saved, while Intro2, whose name begins the same, is not.
    TutorialService::SendTrigger("Done");
    EXPECT_THAT(Saved(), ElementsAre("Intro"));
    EXPECT_FALSE(Tutorials.HasActiveTutorials());
    EXPECT_EQ(Scene::FindAll<ui::TutorialElement>().size(), 1u);
}

TEST_F(TutorialTest, ADesignerStartsItAtAnyStepSkipsThroughItAndLetsItRunAgain) {
    // The first step waits for "Later", so the "Go" from Start leaves the tutorial idle for the
    // handler to start in the middle.
    Start({{.Id = "T_1", .Start = "Later"}, {.Id = "T_2"}, {.Id = "T_3"}});
    ui::TutorialHandler& handler = *Scene::FindFirst<ui::TutorialHandler>();
    handler.Select("T_2");
    handler.StartSelected();
    handler.SkipSelectedStep();
    EXPECT_EQ(handler.SelectedTutor(), "T_3");
    handler.SkipSelectedStep();
    EXPECT_THAT(Saved(), ElementsAre("T"));

    handler.ClearCompletedTutorials();
    EXPECT_TRUE(Saved().empty());
    EXPECT_EQ(Progress.Saves.Requests.back(), "Util_ClearTutorial: Util");
    // With the saved entry cleared, the trigger works again, and from the first step, not from the
    // one selected before.
    TutorialService::SendTrigger("Later");
    handler.SelectActive();
    EXPECT_EQ(handler.SelectedTutor(), "T_1");
}

TEST_F(TutorialTest, TheScriptedPlayerFollowsItUntilItWaitsForTheGame) {
    Start({{.Id = "T_1", .Start = "Go"},
           {.Id = "T_2", .Target = "/UiRoot/Menu/Shop"},
           {.Id = "T_3", .Ends = "<AutoTimeout>", .Options = R"({"timeout":2,"block_input":true})"},
           {.Id = "T_4", .Target = "/UiRoot/Menu/Fight"}});
    // The player has to sit out the 2 seconds in which T_3 blocks input before it can go on to
    // Fight.
    playtest::FollowTutorial(ThePlayer);
    EXPECT_THAT(Clicks, ElementsAre("Shop", "Fight"));
    EXPECT_THAT(Saved(), ElementsAre("T"));
}

TEST_F(TutorialTest, AQuitInWhatAClickOpenedBringsTheGuideBackAtTheClick) {
    // The hand on Fight only points, and any click moves on. The click that Shop requires opens a window, the one on
    // Fight a second one in it; a start after a quit shows neither.
    Progress->Battles.ResultTriggers = {"Go"};
    Start({{.Id = "W_1", .Start = "Go", .Ends = "Shown", .Says = false},
           {.Id = "W_2", .Target = "/UiRoot/Menu/Fight", .Clicks = false},
           {.Id = "W_3", .Target = "/UiRoot/Menu/Shop"},
           {.Id = "W_4"},
           {.Id = "W_5", .Target = "/UiRoot/Menu/Fight"},
           {.Id = "W_6"},
           {.Id = "W_7", .Ends = "Back", .Says = false},
           {.Id = "W_8"}});
    TutorialService::SendTrigger("Shown");
    RunFrames();
    TapNow("Fight");
    TapNow("Shop");
    TapNow("Shop");
    RunFrames();
    TapNow("Fight");
    EXPECT_EQ(playtest::TopTutorial()->ActiveStep().StrId, "W_6");
    // W_6 is on screen, but W_3 is kept: the window that W_5 needs is itself opened by the click
    // of W_3, so a restart has to go back to that one.
    EXPECT_THAT(Progress->Battles.ResultTriggers, ElementsAre("W_3"));
    TapNow("Shop");
    // The guide now waits silently at W_7, but W_8 is kept, since a resumed guide begins with the
    // wait of W_1 anyway.
    EXPECT_THAT(Progress->Battles.ResultTriggers, ElementsAre("W_8"));

    // Each start resumes a guide kept at that step; its opening step, which only waits, goes first.
    const std::pair<const char*, const char*> resumes[] = {
        {"W_2", "W_2"}, {"W_3", "W_3"}, {"W_4", "W_3"}, {"W_5", "W_3"}, {"W_6", "W_3"}, {"W_7", "W_7"}, {"W_8", "W_8"}};
    for (const auto& [kept, from] : resumes) {
        ui::LifeTimeTutorialCollection tutorials(TutorialTable.Data().Values(), [](const auto&) { return false; });
        const ui::TutorialSteps resumed = tutorials.ResumeTutorial(kept);
        // A guide with fewer than two steps compares as an empty name, so it fails with a message
        // instead of reading past the end.
        ASSERT_EQ(resumed.size() > 1 ? resumed.at(1).StrId : "", from) << kept;
        EXPECT_EQ(resumed.front().StrId, "W_1") << kept;
    }
}

TEST_F(TutorialTest, RefusesStepsThatCouldNeverEnd) {
    // In order: no trigger at all; input blocked while a click on the target is required; input
    // blocked with no timeout to lift it; and a timeout that the step does not list among its
    // endings.
    const std::pair<Step, const char*> cases[] = {
        {{.Id = "T", .Ends = ""}, "must have StepTrigger"},
        {{.Id = "T", .Target = "/A", .Options = R"({"block_input":true})"}, "block_input XOR allowed_button"},
        {{.Id = "T", .Options = R"({"block_input":true})"}, "block_input AND timeout"},
        {{.Id = "T", .Options = R"({"timeout":1})"}, "missed StepTrigger '<AutoTimeout>'"},
    };
    for (const auto& [step, message] : cases)
        EXPECT_FAILS_WITH(FillTable(TutorialTable, step.Row()), message);
}

TEST_F(TutorialTest, SmallGlowNumbersAreFactorsAndOthersAreAmounts) {
    // The size is 1.5 x 100 = 150 by 50 + 20 = 70. In the centre, 0.5 x 100 gives 50, and 40 is
    // taken as it stands.
    const Rect rect = ui::TutorialUtils::GetScaledRect({1.5f, 20}, {0.5f, 40}, {100, 50});
    EXPECT_EQ(rect.Size(), Vector2(150, 70));
    EXPECT_EQ(rect.Center(), Vector2(50, 40));
}

} // namespace
} // namespace tests
