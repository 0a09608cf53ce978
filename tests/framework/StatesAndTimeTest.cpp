#include "engine/platform/Platform.h"
#include "framework/states/GameStateMachine.h"
#include "framework/time/EngineTimeService.h"
#include "support/EngineTest.h"

namespace framework {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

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

/// The installation's record of the game's time, kept in memory.
struct MemoryRecord final : ITimeRecord {
    std::optional<std::string> Read() const override { return Text; }
    void Write(const std::string& text) override { Text = text; }
    std::optional<std::string> Text;
};

TEST_F(StatesAndTimeTest, TheInstallationsRecordOutweighsEveryCopyOfTheProgress) {
    const auto hours = [](double count) { return TimeSpan::FromHours(count); };
    const auto record = std::make_shared<MemoryRecord>();
    Platform::Install<ITimeRecord>(record);

    // A run shows an hour and saves; the next start moves the device clock, maybe on a new boot, and an hour passes.
    // Then it takes up a copy kept on the installation's first boot, or on another machine, behind or ahead of the
    // installation's time. The device clock is believed only as the installation's record allows: after a reboot.
    struct Case {
        const char* what;
        bool reboots;
        double deviceMove;
        const char* copyBoot;
        double copyHours;
        double expectedHours;
    };
    for (const auto& [what, reboots, deviceMove, copyBoot, copyHours, expectedHours] :
         {Case{"same boot, clock forward, own copy from before", false, 100, "own", -10, 2},
          Case{"same boot, clock forward, another machine's copy behind", false, 100, "another", -10, 2},
          Case{"same boot, clock forward, another machine's copy ahead", false, 100, "another", 5, 6},
          Case{"same boot, clock forward, a copy without a record", false, 100, "", -1, 2},
          Case{"reboot, clock back, own copy from before", true, -100, "own", -10, 1},
          Case{"reboot, clock forward, own copy from before", true, 100, "own", -10, 102},
          Case{"reboot, clock forward, another machine's copy ahead", true, 100, "another", 200, 201}}) {
        SCOPED_TRACE(what);
        record->Text.reset();
        const DateTime start = Time::UtcNow();
        EngineTimeService first;
        Clocks->Sleep(hours(1));
        first.Record(first.Keep());
        const KeptTime own = first.Keep();

        Clocks->SetDeviceClockBy(hours(deviceMove));
        if (reboots) {
            Clocks->EndRun();
            Clocks->Reboot();
            Clocks->BeginRun();
        }
        Clocks->Sleep(hours(1));
        EngineTimeService next;
        const DateTime copyMoment = start + hours(1) + hours(copyHours);
        const std::string boot = copyBoot == std::string("own") ? own.BootId() : copyBoot;
        next.Resume(KeptTime(copyMoment, boot, copyBoot == std::string("own") ? own.BootClock() : hours(3)));
        EXPECT_EQ(next.UtcNow().ToIso(), (start + hours(expectedHours)).ToIso());
        Clocks->SetDeviceClockBy(hours(-deviceMove));
    }
}

TEST_F(StatesAndTimeTest, ARecordThatIsDamagedIsNoneAndTheTimeStartsAsOnANewInstallation) {
    const auto record = std::make_shared<MemoryRecord>();
    Platform::Install<ITimeRecord>(record);
    Clocks->SetDeviceClockBy(TimeSpan::FromHours(-30));
    // Each is told once, in words of the game's own: where the text breaks, but never what it holds.
    const std::pair<const char*, const char*> cases[] = {
        {"", "will not serve: it is empty"},
        {"{", "will not serve: it cannot be read, as line 1 is not valid JSON (column 2), and is taken as none"},
        {"nonsense", "it cannot be read, as line 1 is not valid JSON (column 2)"},
        {"{\n\"_latestSeen\": tru}", "it cannot be read, as line 2 is not valid JSON (column 19)"},
        {"[]", "it holds something other than a record of the game's time"},
        {R"({"_latestSeen":"20x7"})", "it holds something other than a record of the game's time"},
        {R"({"_latestSeen":"9999-01-01T00:00:00Z"})", "holds the moment 9999-01-01T00:00:00Z"},
        {R"({"_latestSeen":"1969-12-31T00:00:00Z","_bootId":"virtual-boot-1"})", "which no clock reads"},
        {R"({"_latestSeen":"2027-01-05T12:00:00Z","_bootId":"virtual-boot-1","_bootClock":-1})",
         "which no boot clock reads"}};
    for (const auto& [damaged, told] : cases) {
        SCOPED_TRACE(damaged);
        Logs.Clear();
        record->Text = damaged;
        EXPECT_EQ(EngineTimeService().UtcNow(), Time::UtcNow());
        EXPECT_THAT(Logs.Messages(LogLevel::Warning),
                    ElementsAre(AllOf(StartsWith("[GameTime]"), HasSubstr(told), Not(HasSubstr("json.exception")),
                                      Not(HasSubstr("nonsense")), Not(HasSubstr("20x7")), Not(HasSubstr("tru}")))));
    }
    // One far longer than any record is not read as one.
    record->Text = std::string(1 << 20, ' ') + R"({"_latestSeen":"2027-01-05T12:00:00Z"})";
    EXPECT_EQ(EngineTimeService().UtcNow(), Time::UtcNow());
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
