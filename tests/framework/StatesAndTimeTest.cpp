#include "framework/states/GameStateMachine.h"
#include "framework/time/ClockMemory.h"
#include "framework/time/EngineTimeService.h"
#include "support/EngineTest.h"

namespace framework {
namespace {

struct Trace {
    std::string Text;
};

struct Looping : EndOfFrameExitState {
    void OnUpdate() override { Local<Trace>().Text += "update "; }
    void OnFixedUpdate() override { Local<Trace>().Text += "step "; }
    void ExitOnEndOfFrame() override { Local<Trace>().Text += "exit "; }
};

struct Passing : SimplePayloadState<int> {
    INJECT(Passing(IGameStateMachine& machine)) : Machine(machine) {}

    void Enter(int payload) override {
        if (payload < 0)
            Fail("bad payload");
        Machine.Enter<Looping>();
        Local<Trace>().Text += fmt::format("passed{} ", Payload = payload);
    }

    IGameStateMachine& Machine;
    int Payload = 0;
};

class StatesAndTimeTest : public tests::EngineTest {
protected:
    StatesAndTimeTest() {
        auto& container = DiWrapper::Resolver().Container();
        container.Register<TickableService>();
        container.Register<FixedTickableService>();
        container.Register<IStateFactory, StateFactory>();
        container.Register<IGameStateMachine, GameStateMachine>();
    }
};

TEST_F(StatesAndTimeTest, ADeferredExitEntersOnlyTheLastRequest) {
    const auto machine = DiWrapper::Create<IGameStateMachine>();
    machine->Enter<Passing>(1);
    RunFrames();
    machine->Enter<Passing>(2);
    machine->Enter<Passing>(3);
    RunFrames(2);
    EXPECT_EQ(Local<Trace>().Text, "passed1 step update exit passed3 step update ");

    std::string rejected;
    Promise::SetUnhandledRejectionHandler([&](const std::exception& failure) { rejected = failure.what(); });
    machine->Enter<Passing>(-1);
    RunFrames();
    EXPECT_EQ(rejected, "bad payload");
}

TEST_F(StatesAndTimeTest, ARepeatingFailureIsReportedOnceAndStopsNobody) {
    struct Failing : ITickable {
        void Tick(float) override { Fail("tick {0}", ++Ticks > 0); }
        int Ticks = 0;
    } failing;
    const auto driver = DiWrapper::Create<TickableService>();
    driver->Register(failing);
    driver->Register(failing);
    RunFrames();
    EXPECT_TRUE(Logs.Contains("tick true"));

    Logs.Clear();
    RunFrames();
    EXPECT_FALSE(Logs.Contains("tick true"));
    driver->ClearLastError();
    RunFrames();
    EXPECT_TRUE(Logs.Contains("tick true"));
    EXPECT_EQ(failing.Ticks, 6);
    Logs.Clear();
}

TEST_F(StatesAndTimeTest, TheGameDayStartsAtItsShiftAndStoppedTimeHasNoLength) {
    EngineTimeService time;
    time.Init(TimeSpan::FromHours(13));
    EXPECT_EQ(time.StartOfGameDay(), DateTime::FromParts(2027, 1, 3, 13));
    time.IncreaseUtcNowOffset(TimeSpan::FromHours(1));
    EXPECT_EQ(time.StartOfGameDay(), time.UtcNow());

    time.StopTime();
    time.SetTimeScale(1);
    EXPECT_EQ(time.FixedDeltaTime(), 0);
    time.ResumeTime(2);
    RunFrames();
    EXPECT_EQ(time.DeltaTime(), 2 * FrameSeconds);
}

TEST(ClockMemoryTest, AClockSetBackTwiceCountsOnlyTheTimeThatReallyPassed) {
    const DateTime start = DateTime::FromParts(2027, 1, 4, 12);
    const auto at = [&](double minutes) { return start.AddMinutes(minutes); };
    ClockMemory clock;
    EXPECT_EQ(clock.Follow(DateTime(), start), DateTime());

    // A restore at the start, then the clock an hour back: it counts from now.
    DateTime restored = clock.Follow(start, at(-60));
    EXPECT_EQ(restored, at(-60));
    // Ten minutes later it restores, and then the clock goes back a second hour.
    restored = clock.Follow(at(-50), at(-50));
    restored = clock.Follow(restored, at(-110));
    EXPECT_EQ(restored, at(-110));

    // Ten minutes on, the clock is put right: twenty minutes have passed, and ten were counted.
    EXPECT_EQ(clock.Seen(restored, at(-100)), restored);
    EXPECT_EQ(clock.Follow(restored, at(20)), at(10));
    // What is written from then on is left alone.
    EXPECT_EQ(clock.Follow(at(25), at(30)), at(25));
}

TEST_F(StatesAndTimeTest, TheLastStateIsFreedBeforeTheServicesThatItUses) {
    struct Stage {
        ~Stage() { Local<Trace>().Text += "stage "; }
    };
    struct Acting : SimpleState {
        INJECT(Acting(Stage&)) {}
        ~Acting() override { Local<Trace>().Text += "state "; }
    };
    DiWrapper::Resolver().Container().Register<Stage>();
    DiWrapper::Create<IGameStateMachine>()->Enter<Acting>();
    DiWrapper::Resolver().Dispose();
    RunFrames();
    EXPECT_EQ(Local<Trace>().Text, "state stage ");
}

} // namespace
} // namespace framework
