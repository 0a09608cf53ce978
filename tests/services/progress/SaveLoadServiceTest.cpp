/*
 * Checks when the save service writes the progress and which text it hands over, against a store
 * that keeps everything in memory. The fixture loads the progress first; a test then asks for
 * saves, lets frames run and looks at the reasons and the last text that reached the store.
 * Requests wait for a frame and are written together, a failed write is tried again, and quitting
 * and disposal write at once. The store's switches are looked at during a call, so a test can
 * change its behaviour between frames.
 */
#include "services/progress/SaveLoadService.h"

#include "battle/frame/tables/LevelsConfig.h"
#include "engine/platform/Clocks.h"
#include "engine/platform/Platform.h"
#include "framework/time/EngineTimeService.h"
#include "meta/collection/castle/CastleConfig.h"
#include "meta/collection/champions/ChampionsConfig.h"
#include "meta/collection/city/BuildingsConfig.h"
#include "meta/collection/units/UnitRaritiesConfig.h"
#include "meta/progression/quests/QuestsConfig.h"
#include "services/progress/PlayerProgress.h"
#include "services/storage/ProgressParser.h"
#include "support/EngineTest.h"
#include "support/Tables.h"

namespace services {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A store in memory that can be made slow, refusing or throwing. Its loads give nothing, so the
// service starts without a saved progress.
class RecordingProvider final : public ISaveLoadProvider {
public:
    std::string ProgressKey() const override { return "progress"; }
    StoredValues LoadLocalProgress() override { return {}; }
    Task<StoredValues> Load(ProgressCheck /*isReadable*/) override { co_return LoadLocalProgress(); }
    Task<StoredValues> LoadCloudProgress() override { co_return LoadLocalProgress(); }

    Task<bool> Save(StoredValues values) override {
        // Noted before anything can fail, so Reasons counts failed attempts as well.
        Reasons.push_back(values.at("saveReasons"));
        if (Throws)
            Fail("The disk is full");
        // A throwing save leaves the earlier text in place, while a refused one has already
        // replaced it by the time it returns false.
        Document = values.at("progress");
        // The text is kept at once and just the answer is late, which holds the service in the
        // middle of a write.
        if (IsSlow)
            co_await DelayUnscaled(1);
        co_return !Refuses;
    }

    Task<> DeleteProgress() override {
        // The wait comes first, so a test can act while the deletion is under way, whether it is
        // going to fail or not.
        co_await DelayUnscaled(1);
        if (Refuses)
            Fail("No connection");
        Document.clear();
    }

    bool Throws = false;
    bool Refuses = false;
    bool IsSlow = false;
    std::vector<std::string> Reasons;
    std::string Document;
};

class SaveLoadServiceTest : public tests::EngineTest {
protected:
    SaveLoadServiceTest() {
        // The parser works from these tables, so they get their rows before the progress is
        // loaded.
        tests::UseLevelTables("cost | 1 | 1");
        tests::FillTable(Castle, "1 | 1 | 1 | 1 | 1 | 1 | 1");
        tests::FillTable(Archers, "archer_upgrade_cost | cost");
        tests::FillTable(Levels, "1 | 1 | 1 | 1 | Resource:1:Gem | Resource:1:Gem | Resource:1:Gem | 1 | Meadow");
        Await(Saves.LoadProgress());
    }

    void Request(const std::string& info) { Saves.SaveProgress(SaveReason::Summon, info); }

    // The order of these members matters: the parser is built from the tables and the clock above
    // it, and the service from the logger, parser, store and clock, so each has to be declared
    // after what it uses.
    meta::CastleConfig Castle;
    meta::ArcherConstantsConfig Archers;
    battle::LevelsConfig Levels;
    meta::ChampionsConfig Champions;
    meta::UnitRaritiesConfig Rarities;
    meta::BuildingsConfig Buildings;
    meta::QuestsConfig Quests;
    meta::ChestsConfig Chests;
    EngineTimeService Clock;
    ProgressParser Parser{Castle, Archers, Levels, Champions, Rarities, Buildings, Quests, Chests, Clock};
    SaveReasonLogger Logger;
    RecordingProvider Store;
    SaveLoadService Saves{Logger, Parser, Store, Clock};
};

TEST_F(SaveLoadServiceTest, TheRequestsOfAFrameBecomeOneWriteOfTheLatestState) {
    Request("a");
    Request("b");
    // Changed after both requests and still written, as the text is made at the writing and not at
    // the request.
    Saves.Progress().Player.CurrentXp = 77;
    EXPECT_THAT(Store.Reasons, IsEmpty());
    RunFrames(5);
    EXPECT_THAT(Store.Reasons, ElementsAre("Summon: a\nSummon: b"));
    EXPECT_THAT(Store.Document, HasSubstr(R"("CurrentXp":77)"));
}

TEST_F(SaveLoadServiceTest, ARequestDuringAWriteLeadsToOneMoreAfterIt) {
    Store.IsSlow = true;
    Request("a");
    RunFrames(2);
    Request("b");
    // The slow save takes a second, so these frames pass while it is still running and the second
    // request has to wait.
    RunFrames(5);
    EXPECT_THAT(Store.Reasons, ElementsAre("Summon: a"));
    RunSeconds(3);
    EXPECT_THAT(Store.Reasons, ElementsAre("Summon: a", "Summon: b"));
}

TEST_F(SaveLoadServiceTest, AWriteThatFailsOrThrowsIsRepeatedUntilItSucceeds) {
    Store.Refuses = true;
    Request("a");
    RunFrames(1);
    // The store refuses at first, then throws, then accepts, while the service is not asked again.
    Store.Refuses = false;
    Store.Throws = true;
    RunFrames(2);
    Store.Throws = false;
    RunFrames(5);
    // The reasons go with the first attempt, and repeats carry a placeholder. The fourth attempt
    // succeeds, and the frames left over bring no fifth.
    EXPECT_THAT(Store.Reasons, ElementsAre("Summon: a", "<no save logs>", "<no save logs>", "<no save logs>"));
    // Exactly one error is expected: a refusal is not logged as one, and repeated attempts don't
    // fill the log.
    EXPECT_THAT(Logs.Messages(LogLevel::Error), ElementsAre(HasSubstr("The disk is full")));
}

TEST_F(SaveLoadServiceTest, QuittingAndDisposalWriteWithoutWaitingForAFrame) {
    Request("a");
    TheEngine.Quitting.Invoke();
    EXPECT_THAT(Store.Reasons, ElementsAre("Summon: a"));
    // Disposal writes even with no request pending, hence the reason without any info after it.
    Saves.Dispose();
    Request("late");
    RunFrames(3);
    EXPECT_THAT(Store.Reasons, ElementsAre("Summon: a", "OnDispose: "));
}

TEST_F(SaveLoadServiceTest, NothingIsWrittenOnceTheProgressIsBeingDeleted) {
    Request("before");
    Task<> deletion = Saves.DeleteProgress();
    RunFrames(5);
    // The deletion waits a second, so this request falls in the middle of it.
    Request("during");
    Await(std::move(deletion));
    Request("after");
    RunFrames(3);
    // Quitting and disposal otherwise write at once; here that would bring the deleted progress
    // back.
    TheEngine.Quitting.Invoke();
    Saves.Dispose();
    EXPECT_THAT(Store.Reasons, IsEmpty());
}

TEST_F(SaveLoadServiceTest, SavingGoesOnAfterAFailedDeletion) {
    Store.Refuses = true;
    Task<> deletion = Saves.DeleteProgress();
    Request("during");
    EXPECT_FAILS_WITH(Await(std::move(deletion)), "No connection");
    // The same switch fails deletions and saves, so it is released before the kept request can be
    // written.
    Store.Refuses = false;
    RunFrames(3);
    EXPECT_THAT(Store.Reasons, ElementsAre("Summon: during"));
}

/// The time that a stored text holds at the pointer.
DateTime StoredTime(const std::string& text, const std::string& pointer) {
    // A text without the member makes at() throw, so the test fails rather than compare a default
    // time.
    DateTime time;
    ReadValue(json::Parse(text).at(Json::json_pointer(pointer)), time);
    return time;
}

// Holds the installation's record in memory, empty until the first write. The test shares
// ownership with the platform so that it can look inside.
struct MemoryRecord final : ITimeRecord {
    std::optional<std::string> Read() const override { return Text; }
    void Write(const std::string& text) override { Text = text; }
    std::optional<std::string> Text;
};

TEST_F(SaveLoadServiceTest, EachTextKeepsTheTimeOfItsMakingAndTheInstallationKeepsItToo) {
    const auto record = std::make_shared<MemoryRecord>();
    Platform::Install<ITimeRecord>(record);

    // Asked for an hour before it is written, the text keeps the time of its writing.
    Request("a");
    SleepHours(1);
    const DateTime writing = Clock.UtcNow();
    RunFrames(2);
    EXPECT_GE(StoredTime(Store.Document, "/Core/Clock/_latestSeen"), writing);
    ASSERT_TRUE(record->Text);
    EXPECT_EQ(StoredTime(*record->Text, "/_latestSeen"), StoredTime(Store.Document, "/Core/Clock/_latestSeen"));

    // A write that fails for hours is repeated, while the game changes the progress in place, as the mine does as it
    // digs. What the stored text holds is never later than the time it keeps.
    Store.Refuses = true;
    Request("b");
    RunFrames(1);
    SleepHours(5);
    Saves.Progress().Player.StartedSessionDate = Clock.UtcNow();
    RunFrames(3);
    Store.Refuses = false;
    RunFrames(3);
    // Whether a repeat sends the first text or a new one, its date and its time belong together,
    // so the date can't be the later of the two.
    EXPECT_LE(StoredTime(Store.Document, "/Player/StartedSessionDate"),
              StoredTime(Store.Document, "/Core/Clock/_latestSeen"));
    // The next request writes the change, with the time of that writing.
    Request("c");
    RunFrames(2);
    EXPECT_EQ(StoredTime(Store.Document, "/Player/StartedSessionDate"), Saves.Progress().Player.StartedSessionDate);
}

TEST_F(SaveLoadServiceTest, OnlyADebugRunCanBlockSaves) {
    Saves.SetSaveBlocked(true);
    TheEngine.IsDebug = true;
    Request("blocked");
    // The block counts at the moment of the request: the one made in debug is dropped for good and
    // does not turn up once debug is off.
    TheEngine.IsDebug = false;
    Request("kept");
    RunFrames(3);
    EXPECT_THAT(Store.Reasons, ElementsAre("Summon: kept"));
}

} // namespace
} // namespace services
