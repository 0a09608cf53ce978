#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tests {

/// Tests of the built game itself, `castle-defence`, run as a player runs it: unseen, on the machine's own clocks, on
/// a data folder that the test prepares, and asked to quit by SIGTERM once it has saved. The test then judges the
/// files that it left and what it printed.
///
/// To add a case: write `TEST_F(GameItselfTest, ...)` in a file of tests/host/ (or derive a parameterised test from
/// it, for a table of cases); lay out the data folder with `Write` (and `Link`, or the file system itself, under
/// `Data`), call `Play()`, and judge the `Run` it returns and the files with `Read` and `Names`. Give `Play` what to
/// wait for where the game cannot save, as on a full disk. `StoreOf(MidGame())` is a store that holds a stage-12 game.
/// `MountSmallDisk` gives a disk of the test's own, to fill or make read-only. Every run that `Play` returns is judged,
/// or the test fails: by `ExpectCleanRun`, that the game still ran when it was asked to quit and then quit with 0, or
/// by `ExpectStoppedStart`, that it ended by itself as a start that stops does, which `PlayAStartThatStops` waits for.
/// `Play` itself fails a run in which a
/// sanitizer spoke. Each case starts the game at least once, which takes a few seconds under the sanitizers; ctest runs
/// the cases side by side.
class GameItselfTest : public ::testing::Test {
protected:
    /// What one run of the game did.
    struct Run {
        /// None when the game would not end, even when killed.
        std::optional<int> ExitCode;
        /// Its standard output and error.
        std::string Output;
        /// Whether it showed what `Play` waited for before it was asked to quit.
        bool IsAwaitedSeen = false;
        /// Whether it still ran when the test asked it to quit; a game that ended by itself did not quit as asked.
        bool IsRunningWhenAsked = false;
        /// Set once the test has judged the run, as each must be.
        std::shared_ptr<bool> IsJudged = std::make_shared<bool>(false);
    };
    /// What `Play` waits for before it asks the game to quit; it is given what the game has printed so far.
    using Until = std::function<bool(const std::string& output)>;

    GameItselfTest();
    ~GameItselfTest() override;
    void TearDown() override;

    /// Starts the game on `Data`, waits until `until` holds (by default: until it has saved once), or until it ends, or
    /// for `patience` at most, lets it run a little longer and asks it to quit.
    Run Play(const Until& until = {}, std::chrono::seconds patience = std::chrono::seconds(120));
    /// As `Play`, and runs `whileRunning` once the game has shown what it waited for, before it is asked to quit, as a
    /// player or a program changes the data folder while the game runs. The game is held still meanwhile (SIGSTOP, then
    /// SIGCONT), so that it meets the change whole, wherever it was, even within a write. It does not run where the
    /// game ended first, or never showed it.
    Run Play(const Until& until, const std::function<void()>& whileRunning,
             std::chrono::seconds patience = std::chrono::seconds(120));
    /// Starts the game on `Data` for a start that is meant to stop, and waits until it ends by itself, for `patience`
    /// at most; one that still runs then is asked to quit, which `ExpectStoppedStart` fails.
    Run PlayAStartThatStops(std::chrono::seconds patience = std::chrono::seconds(120));
    /// True once the game has saved since the start of this `Play`: every save writes the clock's record and the spare.
    bool HasSaved() const;

    /// A file of the data folder, made with the folders that lead to it.
    void Write(const std::filesystem::path& name, const std::string& text) const;
    /// The file of the data folder; empty when there is none.
    std::string Read(const std::filesystem::path& name) const;
    /// A symbolic link `name` in the data folder that leads to `target`, as it is given.
    void Link(const std::filesystem::path& name, const std::filesystem::path& target) const;
    /// The names in the data folder, sorted, without the folders' contents.
    std::vector<std::string> Names() const;
    /// The name of a temporary of this machine beside the data file `file`, as a write that was killed left it, with
    /// six `letters` in place of the random ones.
    std::string Temporary(const std::string& letters, const std::string& file = "preferences.json") const;

    /// Mounts a disk in memory of `bytes` on `Data`, seen only by this test and the games that it starts, and gone with
    /// the test. Empty when it is mounted; otherwise why it cannot be, for `GTEST_SKIP()`.
    std::string MountSmallDisk(size_t bytes);
    /// Fills what is left of that disk, so that no write finds room.
    void FillDisk() const;
    /// Makes that disk read-only, so that the folder cannot be written at all, even by the superuser. Empty when done;
    /// otherwise why not.
    std::string MakeDiskReadOnly() const;

    /// Whether a program that runs as the games do without root powers may read the file, or list the folder. A case
    /// of one that they may not read skips where they may, as where the system does not let the test take the powers.
    bool IsReadableWithoutRootPowers(const std::filesystem::path& path) const;

    /// A progress of a game at stage 12, as the game writes it: JSON on one line.
    static std::string MidGame();
    /// The text of a `preferences.json` whose "progress" is `progress`.
    static std::string StoreOf(const std::string& progress);
    /// The stage that the "progress" of a store reaches; none where it holds no progress that reads as JSON.
    static std::optional<int> StageIn(const std::string& store);

    /// How often `text` holds `part`, as when a message is to be told once.
    static int CountOf(const std::string& text, const std::string& part);

    /// The game showed what was awaited, still ran when it was asked to quit, and then quit with 0.
    static void ExpectCleanRun(const Run& run);
    /// The game ended by itself, before it was asked to quit, with `exitCode`, as a start that stops does.
    static void ExpectStoppedStart(const Run& run, int exitCode);
    /// No sanitizer spoke in what a game printed; `Play` checks it of every run, a case checks a game it starts itself.
    static void ExpectNoSanitizerReport(const std::string& output);
    /// Removes what the tests of runs that are over left behind, as a killed test does; those of live runs stay.
    static void RemoveLeftovers();

    /// Everything of the test's own, removed with it.
    const std::filesystem::path Folder;
    /// The game's data folder, inside `Folder`. It does not exist until the test makes it or the game does.
    const std::filesystem::path Data;
    /// The games that `Play` starts run as a player's own user runs them, without the superuser's power to read and
    /// write any file, so that a file of mode 000 is one that they may not read.
    bool IsWithoutRootPowers = false;

private:
    struct Stamp {
        bool Exists = false;
        std::filesystem::file_time_type Time;
        bool operator==(const Stamp&) const = default;
    };
    Stamp StampOf(const std::filesystem::path& name) const;
    Run Start(const Until& until, const std::function<void()>& whileRunning, std::chrono::seconds patience,
              bool isMeantToStop);

    std::vector<std::pair<std::filesystem::path, Stamp>> _before;
    int _runs = 0;
    bool _isMounted = false;
    /// Every run that `Play` returned, each to be judged by the end of the test.
    std::vector<std::shared_ptr<bool>> _judged;
    /// The mounts as every other program sees them, opened before the test takes mounts of its own.
    int _sharedMounts = -1;
};

} // namespace tests
