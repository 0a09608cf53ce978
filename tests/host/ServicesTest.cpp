/*
 * Runs the host's services against a real folder on disk and judges them by what they leave there:
 * the preference store, its spare, the analytics log, temporaries, links and pipes. Most tests go
 * the same way: change something through an interface taken from Platform, look at the files, then
 * often call Relaunch() and read again, so that an answer from memory cannot pass for one from
 * disk. Services that reach outside the folder, such as web requests, links and sound, are tried
 * against a local server, a list of addresses and a driver without hardware.
 */
#include "host/services/Services.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/AnalyticsSdks.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "engine/platform/Platform.h"
#include "host/services/FilePreferences.h"
#include "host/services/Files.h"
#include "host/services/LocalAnalytics.h"
#include "host/services/SdlSoundOutput.h"
#include "services/progress/ISaveLoadService.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tests {
namespace {

namespace fs = std::filesystem;
using namespace engine;
using ::testing::HasSubstr;
using ::testing::Not;

class HostServicesTest : public GameTest {
protected:
    /// The store, writing as it does once the game has loaded a progress.
    static IPreferences& Preferences() {
        auto& preferences = Platform::Get<IPreferences>();
        // Permission is given on every call, so a test may use the store right after Relaunch()
        // without asking again.
        preferences.AllowWrites();
        return preferences;
    }
};

TEST_F(HostServicesTest, PreferencesPersistPrivatelyAndAFailedWriteChangesNothing) {
    ASSERT_TRUE(Preferences().SetInt("number", -7));
    EXPECT_EQ(fs::status(Folder / "device/preferences.json").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    // From here on a write fails, so a call that still returns true cannot have needed the disk.
    Faults().DiskIsFull = true;
    EXPECT_TRUE(Preferences().SetInt("number", -7)) << "an unchanged value needs no write";
    // Two changes go in as one batch, and the failure has to drop both: "number" stays -7 here,
    // and "other" is looked for after the relaunch.
    EXPECT_FALSE(Preferences().Apply({{"number", "8"}, {"other", "x"}}));
    EXPECT_FALSE(Preferences().DeleteAll());
    EXPECT_EQ(Preferences().GetInt("number"), -7);

    Relaunch();
    EXPECT_EQ(Preferences().GetInt("number"), -7);
    EXPECT_FALSE(Preferences().HasKey("other"));
    // A temporary left behind by one of the failed writes would make a fourth entry.
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder / "device"), {}), 3) << "the store, its spare and the lock";
}

TEST_F(HostServicesTest, ASaveTooLargeToBeReadAgainIsNotWrittenAndToldOnce) {
    ASSERT_TRUE(Preferences().SetString("progress", "small"));
    const std::string store = ReadFile("device/preferences.json");
    // The value alone is as long as the cap, so the key and quotes around it push the stored file
    // over.
    const std::string huge(host::LargestDataFile, 'x');
    EXPECT_FALSE(Preferences().SetString("progress", huge));
    // The second value differs from the first, so this is a new attempt to save and not a repeat;
    // the error is still logged only once.
    EXPECT_FALSE(Preferences().SetString("progress", huge + "y"));
    EXPECT_EQ(std::ranges::count_if(Logs.Messages(LogLevel::Error),
                                    [](const std::string& line) { return line.find("pass the cap") != line.npos; }),
              1);
    // The refusal comes before either file is touched: both the store and its spare still hold the
    // text of the last good save.
    EXPECT_EQ(ReadFile("device/preferences.json"), store);
    EXPECT_EQ(ReadFile("device/preferences.spare.json"), store);
    EXPECT_TRUE(Preferences().SetString("progress", "small again")) << "a save that fits is written again";
    Relaunch();
    EXPECT_EQ(Preferences().GetString("progress"), "small again");
}

TEST_F(HostServicesTest, ADamagedStoreIsSetAsideAndTheSpareServes) {
    Preferences().SetString("key", "value");
    int count = 0;
    // Besides missing content, the damage may be a text cut off midway, an array where an object
    // belongs, or a number where a string belongs. The last two are valid JSON, so parsing alone
    // would not find them.
    for (const std::string damage : {"", R"({"key": "val)", "[]", R"({"key": 1})"}) {
        WriteFile("device/preferences.json", damage);
        Relaunch();
        EXPECT_EQ(Preferences().GetString("key"), "value");
        EXPECT_FALSE(Preferences().WasLost());
        // Each damaged store is kept under a number of its own, from .damaged-1 up to .damaged-4,
        // so a later one does not overwrite the evidence of an earlier one. The spare has to
        // survive every round to serve the next.
        EXPECT_TRUE(fs::exists(Folder / fmt::format("device/preferences.json.damaged-{0}", ++count)));
    }
}

TEST_F(HostServicesTest, ADataFileIsReadNoFurtherThanTheCapWhateverSizeItReports) {
    const fs::path file = Folder / "data.json";
    // Sparse, so that they take no room on the disk.
    for (const uintmax_t size : {host::LargestDataFile, host::LargestDataFile + 1}) {
        fs::remove(file);
        WriteFile("data.json", "");
        fs::resize_file(file, size);
        // The cap itself is still allowed: a file of exactly that size is read whole, and one byte
        // more is refused.
        if (size == host::LargestDataFile) {
            EXPECT_EQ(host::ReadFileIfExists(file)->size(), size);
            continue;
        }
        try {
            host::ReadFileIfExists(file);
            ADD_FAILURE() << "a file above the cap was read";
        } catch (const host::UnreadableFileError& error) {
            // Shifting right by 20 turns bytes into MiB, the unit in which the message gives the
            // cap.
            EXPECT_THAT(error.what(), HasSubstr(fmt::format("at {0} bytes it is over the cap of {1} MiB", size,
                                                            host::LargestDataFile >> 20)));
        }
    }
    // The system's own file of the pages of memory reports no size, and has no end that a read would reach.
    fs::remove(file);
    // The link needs a free name, hence the removal just before it.
    fs::create_symlink("/proc/self/pagemap", file);
    if (!fs::exists("/proc/self/pagemap"))
        GTEST_SKIP() << "this system has no such file";
    try {
        host::ReadFileIfExists(file);
        ADD_FAILURE() << "an endless file was read";
    } catch (const host::UnreadableFileError& error) {
        // The wording differs from the case above because the reported size gives nothing away
        // here; the cap is only met while reading.
        EXPECT_THAT(error.what(), HasSubstr(fmt::format("past the cap of {0} MiB", host::LargestDataFile >> 20)));
    }
}

// Two machines that share a cloud folder may well have one host name, but never one system id.
TEST_F(HostServicesTest, TemporariesNameTheMachineByItsSystemId) {
    const std::optional<std::string> id = host::ReadFileIfExists("/etc/machine-id");
    if (!id || id->size() < 32)
        GTEST_SKIP() << "this machine has no system id";
    // The id is 32 characters long and the file normally ends with a newline, so just those 32 are
    // compared. The six X are the pattern that mkstemp fills in.
    EXPECT_EQ(host::TemporaryNameOf("/saves/file.json"),
              fmt::format("/saves/file.json.tmp-{0}-XXXXXX", id->substr(0, 32)));
}

/// What no write may replace: a private character device where this process may make one (a copy of the system's
/// null device), else a pipe. Its type is returned.
fs::file_type MakeNode(const fs::path& path) {
    // Making a device node takes a privilege on Linux that ordinary users lack, so the pipe is
    // what they get. Callers compare with the returned type instead of assuming one.
    if (mknod(path.c_str(), S_IFCHR | S_IRUSR | S_IWUSR, makedev(1, 3)) == 0)
        return fs::file_type::character;
    EXPECT_EQ(mkfifo(path.c_str(), S_IRUSR | S_IWUSR), 0) << path;
    return fs::file_type::fifo;
}

TEST_F(HostServicesTest, NothingButARegularFileIsReplacedOrAddedTo) {
    const fs::path nodes = Folder / "nodes";
    fs::create_directories(nodes);
    const fs::file_type device = MakeNode(nodes / "device");
    ASSERT_EQ(mkfifo((nodes / "pipe").c_str(), S_IRUSR | S_IWUSR), 0);
    fs::create_symlink(nodes / "device", Folder / "to-device");
    // A relative target is resolved from the folder that holds the link, so this one leads to the
    // pipe inside "nodes".
    fs::create_symlink("nodes/pipe", Folder / "to-pipe");
    fs::create_symlink(Folder / "to-device", Folder / "to-link");
    fs::create_symlink(nodes, Folder / "to-folder");
    const std::function<void(const fs::path&)> writers[] = {
        [](const fs::path& file) { host::WriteFileAtomically(file, "text"); },
        [](const fs::path& file) { host::AppendToFile(file, "text"); },
        [this](const fs::path& file) {
            // The source is written anew for every case, so that a refused rename cannot be put
            // down to a missing file.
            WriteFile("moved", "text");
            host::RenameOver(Folder / "moved", file);
        },
    };
    // Each case gives the name to write to, the node it ends at and the type that node must keep.
    // "to-link" passes through two links before it reaches the device, and "nodes/pipe" is no link
    // at all.
    const std::tuple<const char*, fs::path, fs::file_type> cases[] = {
        {"to-device", nodes / "device", device},
        {"to-pipe", nodes / "pipe", fs::file_type::fifo},
        {"to-link", nodes / "device", device},
        {"to-folder", nodes, fs::file_type::directory},
        {"nodes/pipe", nodes / "pipe", fs::file_type::fifo},
    };
    for (const auto& write : writers) {
        for (const auto& [name, target, type] : cases) {
            EXPECT_FAILS_WITH(write(Folder / name), "not a regular file") << name;
            // symlink_status does not follow links, so a regular file put in the node's place
            // would show up here.
            EXPECT_EQ(fs::symlink_status(target).type(), type) << name;
        }
    }
    EXPECT_EQ(fs::read_symlink(Folder / "to-device"), nodes / "device");
    EXPECT_EQ(std::distance(fs::directory_iterator(nodes), {}), 2) << "no temporary is left beside them";

    // A link to a name that does not exist yet, in a folder that does, is written through.
    fs::create_symlink(nodes / "new", Folder / "to-new");
    // The text travels through the link in three steps: "text" is written, "!" is added to make
    // "text!", and the rename then replaces it all with "moved". The link must outlive all three.
    host::WriteFileAtomically(Folder / "to-new", "text");
    host::AppendToFile(Folder / "to-new", "!");
    EXPECT_EQ(ReadFile("nodes/new"), "text!");
    WriteFile("moved", "moved");
    host::RenameOver(Folder / "moved", Folder / "to-new");
    EXPECT_EQ(ReadFile("nodes/new"), "moved");
    EXPECT_TRUE(fs::is_symlink(Folder / "to-new"));
}

TEST_F(HostServicesTest, AClockAndEventsLinkedToADeviceAreLeftAsTheyAreAndToldOnce) {
    const fs::path nodes = Folder / "nodes";
    fs::create_directories(nodes);
    const fs::file_type device = MakeNode(nodes / "clock");
    MakeNode(nodes / "events");
    fs::create_symlink(nodes / "clock", Folder / "device/clock.json");
    fs::create_symlink(nodes / "events", Folder / "device/analytics.log");
    // The links have to be in place before the relaunch, so that the new run finds them from its
    // start.
    Relaunch();
    Boot();
    // Several saves with frames between them give the clock and the events repeated chances to be
    // written, which is what makes a count of one message meaningful.
    for (int save = 0; save < 3; ++save) {
        Get<services::ISaveLoadService>().SaveProgress(services::SaveReason::Util_Cheated, "");
        ThePlayer.RunFrames(3);
    }
    EXPECT_EQ(fs::symlink_status(nodes / "clock").type(), device);
    EXPECT_EQ(fs::symlink_status(nodes / "events").type(), device);
    EXPECT_TRUE(fs::is_symlink(Folder / "device/clock.json"));
    const auto toldOnce = [](const char* file) {
        return ::testing::Contains(HasSubstr(fmt::format("{0}': it is a link to", file))).Times(1);
    };
    EXPECT_THAT(Logs.Messages(LogLevel::Warning), toldOnce("clock.json"));
    EXPECT_THAT(Logs.Messages(LogLevel::Error), toldOnce("analytics.log"));
    EXPECT_TRUE(fs::is_regular_file(Folder / "device/preferences.json")) << "the saves go on";
    Logs.Clear();
}

TEST_F(HostServicesTest, ASecondRunOnTheSameDirectoryIsRefused) {
    // The fixture already runs on this directory, and the refusal must hold even within one
    // process.
    EXPECT_FAILS_WITH(host::InstallServices({Options.DataDirectory}), "already running");
}

TEST_F(HostServicesTest, EncipheredValuesAreUnreadableOnDiskAndTamperProof) {
    // Called only for its side effect of allowing writes; the enciphered values end up in the same
    // store.
    Preferences();
    Platform::Get<IEncipheredPreferences>().SetString("id", "a secret");
    EXPECT_THAT(ReadFile("device/preferences.json"), Not(HasSubstr("secret")));

    Relaunch();
    EXPECT_EQ(Platform::Get<IEncipheredPreferences>().GetString("id"), "a secret");
    // The plain interface reads the enciphered text under the same key, so the test can lengthen
    // it by two characters and store it back. Such a text must no longer decipher to the secret.
    Preferences().SetString("id", Preferences().GetString("id") + "00");
    EXPECT_EQ(Platform::Get<IEncipheredPreferences>().GetString("id"), "");
}

TEST_F(HostServicesTest, ABadSettingsFileIsNamedButNeverQuoted) {
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"ChatBotToken\": \"secret", "settings.json: line 2 is not valid JSON"},
        {R"({"ChatBotTokn": "secret"})", "unknown setting 'ChatBotTokn'"},
        {R"({"ChatBotToken": ["secret"]})", "'ChatBotToken' must be of type string"},
    };
    for (const auto& [content, message] : cases) {
        WriteFile("settings.json", content);
        try {
            // A data directory of its own keeps the fixture's running services from causing the
            // refusal instead of the settings.
            host::InstallServices({Folder / "other", Folder / "settings.json"});
            ADD_FAILURE() << content;
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), ::testing::AllOf(HasSubstr(message), Not(HasSubstr("secret"))));
        }
        Relaunch();
    }
}

TEST_F(HostServicesTest, OnlyHttpsLinksOpen) {
    auto& links = Platform::Get<ILinkOpener>();
    EXPECT_TRUE(links.Open("https://example.org/a?b=c"));
    for (const char* url : {"", "https://", "http://example.org", "file:///etc/passwd", "-x", "https://a b"})
        EXPECT_FALSE(links.Open(url)) << url;
}

/// A port on this machine that nothing listens to at the moment of asking.
int FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof(address);
    // Binding to port 0 lets the system choose a free one, and getsockname then tells which it
    // was. Closing the socket gives the port up for the caller to use.
    bind(probe, reinterpret_cast<sockaddr*>(&address), length);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

bool IsListening(int port) {
    const int client = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<uint16_t>(port)),
                        .sin_addr = {htonl(INADDR_LOOPBACK)},
                        .sin_zero = {}};
    const bool isConnected = connect(client, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    close(client);
    return isConnected;
}

TEST_F(HostServicesTest, AnHttpsServerWhoseCertificateNobodyVouchesForIsRefused) {
    const std::string key = (Folder / "key.pem").string();
    const std::string certificate = (Folder / "certificate.pem").string();
    // The certificate is signed with its own key but names localhost and is valid for a day, so
    // trust is the only thing it lacks.
    ASSERT_EQ(std::system(fmt::format("openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=localhost -days 1 "
                                      "-keyout '{0}' -out '{1}' >/dev/null 2>&1",
                                      key, certificate)
                              .c_str()),
              0);
    const std::string port = std::to_string(FreePort());
    std::vector<std::string> words{"openssl",           "s_server", "-quiet",    "-www", "-accept",
                                   "127.0.0.1:" + port, "-cert",    certificate, "-key", key};
    // posix_spawnp takes an array of writable strings ended by a null pointer. The pointers lead
    // into "words", which must stay unchanged until the call is over.
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t server = 0;
    ASSERT_EQ(posix_spawnp(&server, "openssl", nullptr, nullptr, arguments.data(), environ), 0);
    // The server needs a moment to start: 100 tries with 50 ms between them wait about five
    // seconds at most.
    for (int tries = 0; tries < 100 && !IsListening(std::stoi(port)); ++tries)
        usleep(50'000);

    const HttpResponse response = Await(
        Platform::Get<IHttpClient>().Send({.Url = fmt::format("https://localhost:{0}/", port), .TimeoutSeconds = 10}));
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    // Status 0 means that no HTTP answer came. The error text has to mention the certificate,
    // which tells a refusal from a failed connection.
    EXPECT_EQ(response.StatusCode, 0);
    EXPECT_THAT(response.Error, HasSubstr("certificate"));
}

TEST_F(HostServicesTest, AFormWithAFileIsSentAsMultipart) {
    LoopbackServer server;
    server.Serve();
    const HttpResponse response = Await(Platform::Get<IHttpClient>().Send(
        {.Url = server.Url() + "up",
         .Form = std::vector<HttpFormField>{{"id", "-5"}, {"file", "the bytes", "a.txt"}}}));
    EXPECT_EQ(response.StatusCode, 200);
    // Exactly one request may arrive. The empty line before "-5" ends the headers of that part, so
    // the value is checked as its whole body.
    EXPECT_THAT(server.Requests, ::testing::ElementsAre(::testing::AllOf(
                                     ::testing::StartsWith("POST /up "), HasSubstr("name=\"id\"\r\n\r\n-5\r\n"),
                                     HasSubstr("filename=\"a.txt\""), HasSubstr("the bytes"))));
}

TEST_F(HostServicesTest, TheAnalyticsFileIsBounded) {
    Preferences();
    // About 2,000,000 characters are reported, and both the current file and the older one must
    // stay within the limit.
    for (int i = 0; i < 200; ++i)
        Platform::Get<IMobileAnalyticsSdk>().ReportEvent("big", std::string(10000, 'x'));
    EXPECT_LE(fs::file_size(Folder / "device/analytics.log"), host::MaxAnalyticsFileBytes);
    EXPECT_LE(fs::file_size(Folder / "device/analytics.log.old"), host::MaxAnalyticsFileBytes);
}

// The older events are set aside by a rename, which would replace whatever has the older file's name.
TEST_F(HostServicesTest, TheOlderEventsTakeThePlaceOfNothingButARegularFile) {
    Preferences();
    const fs::path old = Folder / "device/analytics.log.old";
    // One call reports some 600,000 characters, and both halves of the test rely on that being
    // enough for the log to be set aside.
    const auto fill = [] {
        for (int i = 0; i < 60; ++i)
            Platform::Get<IMobileAnalyticsSdk>().ReportEvent("big", std::string(10000, 'x'));
    };

    ASSERT_EQ(mkfifo(old.c_str(), S_IRUSR | S_IWUSR), 0);
    fill();
    EXPECT_EQ(fs::symlink_status(old).type(), fs::file_type::fifo);
    // The limit holds even while the older events have nowhere to go.
    EXPECT_LE(fs::file_size(Folder / "device/analytics.log"), host::MaxAnalyticsFileBytes);
    EXPECT_THAT(Logs.Messages(LogLevel::Error),
                ::testing::Contains(HasSubstr("analytics.log.old': it is not a regular file")).Times(1));
    Logs.Clear();

    // A link stays one, and the file that it leads to takes the older events.
    fs::remove(old);
    fs::create_directories(Folder / "elsewhere");
    fs::create_symlink(Folder / "elsewhere/events.old", old);
    fill();
    EXPECT_TRUE(fs::is_symlink(old));
    EXPECT_THAT(ReadFile("elsewhere/events.old"), HasSubstr("\tbig\t"));
}

TEST_F(HostServicesTest, TheSoundDevicePlaysResampledClips) {
    // SDL's dummy driver needs no sound hardware; it must be chosen before the output is opened.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto output = host::OpenSoundOutput();
    ASSERT_TRUE(output);

    const auto clip = AudioClip::LoadAll("Audio/Sounds/UI/ButtonClick").at(0);
    // At double speed 1000 mono samples become 500 frames of two values each, 1000 again. The
    // tolerance of 2 is one stereo frame.
    EXPECT_NEAR(clip->ResampleToStereo(44100, 2).size(), clip->Samples().size(), 2) << "half as long, but stereo";
    const ISoundOutput::Voice first = output->Play(clip, 2, true, 1);
    EXPECT_NE(first, ISoundOutput::NoVoice);
    output->Stop(first);
    // A stopped voice's number is not handed out again at once, so an old handle does not refer to
    // the new sound.
    EXPECT_NE(output->Play(clip, 1, false, 1), first);
}

} // namespace
} // namespace tests
