#include "framework/states/GameStateMachine.h"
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

TEST_F(StatesAndTimeTest, TheGameCountsItsTimeOnTheBootClockAndGoesOnFromWhatTheProgressKept) {
    const DateTime start = DateTime::FromParts(2027, 1, 4, 12);
    const auto hours = [](double count) { return TimeSpan::FromHours(count); };
    const auto reboot = [&] {
        Clocks->EndRun();
        Clocks->Reboot();
        Clocks->BeginRun();
    };

    // Within a run the device clock is not read.
    EngineTimeService time;
    Clocks->SetDeviceClockBy(hours(5));
    EXPECT_EQ(time.UtcNow(), start);
    Clocks->Sleep(hours(1));
    EXPECT_EQ(time.UtcNow(), start + hours(1));
    // The debug offset lasts for the run only.
    time.IncreaseUtcNowOffset(hours(3));
    EXPECT_EQ(time.Keep().LatestShown(), start + hours(1));

    // An hour after the progress was kept, a start on the same boot goes on by the boot clock. After a reboot it
    // believes a device clock ahead of the moment kept, never one behind it.
    struct Case {
        const char* what;
        bool reboots;
        double deviceMove;
        double expectedHours;
    };
    for (const auto& [what, reboots, deviceMove, expectedHours] :
         {Case{"same boot, clock forward", false, 30, 1}, Case{"same boot, clock back", false, -30, 1},
          Case{"reboot, clock forward", true, 30, 31}, Case{"reboot, clock back", true, -30, 0}}) {
        SCOPED_TRACE(what);
        const KeptTime kept = EngineTimeService().Keep();
        Clocks->SetDeviceClockBy(hours(deviceMove));
        if (reboots)
            reboot();
        Clocks->Sleep(hours(1));
        EngineTimeService next;
        next.Resume(kept);
        EXPECT_EQ(next.UtcNow().ToIso(), (*kept.LatestShown() + hours(expectedHours)).ToIso());
        Clocks->SetDeviceClockBy(hours(-deviceMove));
    }

    // A copy that another machine wrote, or older progress, has no boot of this machine: the later of its moment and
    // the device clock. None at all is a new progress, which starts from the device clock.
    const DateTime device = Time::UtcNow();
    EngineTimeService other;
    const KeptTime ahead(device + hours(2), "another machine", hours(100));
    EXPECT_EQ(other.ResumedNow(ahead), device + hours(2));
    EXPECT_EQ(other.ResumedNow(KeptTime(device - hours(2), "", {})), device);
    EXPECT_EQ(other.ResumedNow({}), device);
    // Once resumed, a run never goes back, whatever copy it takes up next.
    other.Resume(ahead);
    other.Resume(KeptTime(device - hours(50), other.Keep().BootId(), other.Keep().BootClock()));
    EXPECT_EQ(other.UtcNow(), device + hours(2));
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
