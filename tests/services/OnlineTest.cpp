/*
 * Checks how adverts, statistics events, the connectivity probe, the log upload, device ids and
 * interface timers behave when something outside the game fails or answers late. The game tests
 * plant settings or switch on a fault, boot the game, call a service and then read what came of
 * it: the log, the analytics file or the requests that a local server received. Order matters in
 * them, as settings are written before the relaunch that follows and a fault is set before the
 * call it should hit. The last three tests boot no game and drive the engine frame by frame.
 */
#include "data/localization/LocalizationService.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "services/ads/IAdsService.h"
#include "services/analytics/AnalyticsInit.h"
#include "services/analytics/DeviceIdUtils.h"
#include "services/analytics/MobileAnalyticsHandler.h"
#include "services/debug/DebugLogsService.h"
#include "services/progress/PlayerProgress.h"
#include "services/remote/InternetChecker.h"
#include "services/timers/TimersUpdateService.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"
#include "ui/widgets/PriceWidget.h"

namespace tests {
namespace {

using namespace engine;
using namespace services;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Both helpers are used after a boot: one starts a rewarded advert, the other reads the events
// written so far, so a check that an event is absent covers the whole test up to that point.
class OnlineTest : public GameTest {
protected:
    // Hands back the task without waiting for it, so a test can leave one request open while it
    // makes another.
    Task<bool> RequestAd() { return Get<IAdsService>().CheckBoughtOrShowRewardedAd(AdRewardType::FastRaid); }
    std::string Analytics() const { return ReadFile("device/analytics.log"); }
};

// Three ways not to be paid come first: asking while another advert shows, closing it early, and a
// failure to display. The time scale is zero throughout, so the advert has to run its course
// without the game's time.
TEST_F(OnlineTest, AnAdvertPaysOnlyWhenWatchedToTheEnd) {
    Boot();
    Time::SetTimeScale(0);
    // Left pending on purpose: the next request must be refused because of it, and it gets its own
    // answer only once the advert is closed.
    Task<bool> closed = RequestAd();
    EXPECT_FALSE(Await(RequestAd())) << "one is already showing";
    ThePlayer.Tap("CloseAdvert");
    EXPECT_FALSE(Await(std::move(closed)));

    ThePlayer.RunFrames(2);
    Faults().AdDisplayFails = true;
    EXPECT_FALSE(Await(RequestAd()));
    EXPECT_THAT(Analytics(), ::testing::Not(HasSubstr("rv_finish")));

    Faults().AdDisplayFails = false;
    ThePlayer.RunFrames(2);
    EXPECT_TRUE(Await(RequestAd()));
    EXPECT_THAT(Analytics(), HasSubstr("attribution\trv_finish\t"
                                       R"({"placement":"FastRaid","has_no_ads":"False"})"));
}

// The label is set up once, while no advert is loaded, and must change by itself when one arrives.
TEST_F(OnlineTest, AnAdvertPriceSaysWhenTheAdvertHasLoaded) {
    Faults().AdLoadFails = true;
    Boot();
    Resources::MountText("Test/Price.xml", "<Canvas><Price/></Canvas>");
    SceneObject& canvas = Resources::LoadTemplate("Test/Price").Clone(nullptr);
    canvas.GetComponentInChildren<ui::PriceWidget>()->Setup(data::PriceData{data::AdsPrice{}});
    const Label& label = *canvas.GetComponentInChildren<Label>();
    EXPECT_EQ(label.Text(), data::LocalizationService::Localize("#ads_loading"));

    Faults().AdLoadFails = false;
    Get<IAdsService>().LoadAd();
    ThePlayer.RunFrames(2);
    EXPECT_EQ(label.Text(), data::LocalizationService::Localize("#price_ads"));
}

// The waits between tries double: with the first failure at the start, tries follow at about 2, 6
// and 14 seconds. The fault is lifted after 7 seconds, past the failure at 6, so the try at 2 + 4
// + 8 = 14 is the first that can succeed.
TEST_F(OnlineTest, FailedAdvertLoadsBackOffAndNoAdsNeedsNone) {
    Faults().AdLoadFails = true;
    Boot();
    EXPECT_FALSE(Await(RequestAd()));
    // No advert has loaded yet, so the reward granted next can come only from the no-ads
    // entitlement.
    Progress().Ads.AddNoAds(1, Time::UtcNow());
    EXPECT_TRUE(Await(RequestAd()));

    ThePlayer.WaitUntil([] { return Time::Elapsed() > 7; }, "the third failure");
    Faults().AdLoadFails = false;
    ThePlayer.WaitUntil([] { return Get<IAdsService>().IsAdsLoaded(); }, "an advert");
    EXPECT_NEAR(Time::Elapsed(), 2 + 4 + 8, 0.5);
}

// With the fault on, none of the sends may throw into the caller; the failure shows only as a log
// line that names the event and its parameters.
TEST_F(OnlineTest, EventsFanOutAndNoFailureReachesTheGame) {
    Faults().AnalyticsFails = true;
    Boot();
    StatisticsService::SendUpgradeEvent("champ_1", 2);
    StatisticsService::SendEvent_Attribution("progress", {});
    StatisticsService::MobileAnalyticsHandler().SendLevelStart(-1);
    EXPECT_TRUE(Logs.Contains("[StatisticsHandler] - Error while send statistic event 'upgrade', params: "
                              R"({"entity":"champ_1","level":"2"})"));

    // One lost battle at level 4 must reach both handlers, each in its own form: the mobile one
    // gets the level as the text "4", the social one as the number 4.
    Faults().AnalyticsFails = false;
    StatisticsService::SendBattleEndedEvent(4, false, {{"duration", "9"}});
    StatisticsService::MobileAnalyticsHandler().SendLevelFinish(1, "win", 9, {});
    for (const char* line :
         {"mobile\tlevel_end\t{\"duration\":\"9\",\"level_name\":\"4\",\"success\":\"False\"}",
          "mobile\tbattle_ended_lose_int\t{\"level_int\":\"4\"}", "social\tbattle_ended_lose_int\t{\"level_int\":4}",
          R"("level_count":"0","level_type":"normal","reason":"win","time_spent":"9"})"})
        EXPECT_THAT(Analytics(), HasSubstr(line));
}

// The stored index -3 lies outside the two addresses and is brought to 1, so /b is asked first. It
// expects 204 but gets 200, which counts as no connection, and the probe goes on to /a.
TEST_F(OnlineTest, TheProbeUsesConfiguredAddressesAndRemembersTheOneThatAnswered) {
    LoopbackServer server;
    WriteFile("device/settings.json", fmt::format(R"({{"ConnectivityEndpoints": [{{"Url": "{0}a"}},
        {{"Url": "{0}b", "ExpectedStatus": 204}}]}})",
                                                  server.Url()));
    Relaunch();
    server.Serve();
    Platform::Get<IPreferences>().SetInt(InternetChecker::UrlIndexPrefsKey, -3);
    Boot();
    EXPECT_THAT(server.Requests,
                ::testing::ElementsAre(StartsWith("GET /b "), AllOf(StartsWith("GET /a "), HasSubstr("User-Agent: "))));
    EXPECT_TRUE(Logs.Contains("InternetChecker - Response code: 200. "));

    auto& checker = Get<InternetChecker>();
    // An unforced check soon after a success is answered from the last result, so the count stays
    // at 2.
    EXPECT_TRUE(Await(checker.CheckConnection(false)));
    EXPECT_EQ(server.Requests.size(), 2U);
    // Two forced checks that overlap share one request: the count goes from 2 to 3, not to 4.
    Task<bool> first = checker.CheckConnection(true);
    EXPECT_TRUE(Await(checker.CheckConnection(true)));
    EXPECT_EQ(server.Requests.size(), 3U);
}

TEST_F(OnlineTest, AProbeBeforeTheProgressResumedTheGamesTimeCoolsDownForItsOwnLengthOnly) {
    // The start probes while the game's time still reads the device clock, set a day ahead on the same boot. The
    // progress then takes the time back to what it kept; ten seconds later a probe runs again.
    LoopbackServer server;
    WriteFile("device/settings.json", fmt::format(R"({{"ConnectivityEndpoints": [{{"Url": "{0}a"}}]}})", server.Url()));
    Relaunch();
    server.Serve();
    Boot();
    Relaunch();
    server.Serve();
    SkipHours(24);
    Boot();
    // Counted after the second boot, so that only a probe made after the wait can add to it. A
    // cooldown still measured from the clock a day ahead would have about a day to run, and the
    // count would not move.
    const size_t probed = server.Requests.size();
    ThePlayer.Wait(11);
    EXPECT_TRUE(Await(Get<InternetChecker>().CheckConnection(false)));
    EXPECT_EQ(server.Requests.size(), probed + 1);
}

/// Keeps each request instead of sending it, and answers it as the chat bot's server would.
class RecordingHttpClient final : public IHttpClient {
public:
    // Keeps the request whole, address and form included, for the test to inspect once the upload
    // is over.
    Task<HttpResponse> Send(HttpRequest request) override {
        Requests.push_back(std::move(request));
        co_return HttpResponse{.StatusCode = 200, .Body = R"({"ok":true})"};
    }

    std::vector<HttpRequest> Requests;
};

TEST_F(OnlineTest, TheLogUploadSendsTwoFilesOverHttpsAndNeverLogsItsToken) {
    // Writes the settings and restarts the game, so that the upload runs with the address given
    // here.
    const auto useChatBot = [&](const std::string& address) {
        WriteFile(
            "device/settings.json",
            fmt::format(R"({{"ChatBotApiUrl": "{0}", "ChatBotToken": "1:hush", "ChatBotChatId": "-5"}})", address));
        Restart();
    };

    // The token is part of the address, so a plain connection would show it to anyone on the way.
    LoopbackServer server;
    useChatBot(server.Url());
    server.Serve();
    Get<DebugLogsService>().SendLogs();
    ThePlayer.Wait(1);
    EXPECT_THAT(server.Requests, ::testing::IsEmpty());
    EXPECT_TRUE(Logs.Contains("The upload is refused: ChatBotApiUrl must begin with https://"));

    // The restart comes before the recording client is installed, so that client is the one in
    // place when the logs are sent.
    useChatBot("https://chat.example/");
    const auto client = std::make_shared<RecordingHttpClient>();
    Platform::Install<IHttpClient>(client);
    Get<DebugLogsService>().SendLogs();
    ThePlayer.Wait(1);

    ASSERT_EQ(client->Requests.size(), 2U);
    std::vector<std::string> files;
    for (const HttpRequest& request : client->Requests) {
        EXPECT_EQ(request.Url, "https://chat.example/bot1:hush/sendDocument?");
        ASSERT_TRUE(request.Form);
        const std::vector<HttpFormField>& form = *request.Form;
        ASSERT_EQ(form.size(), 3U);
        EXPECT_EQ(form[0].Name, "chat_id");
        EXPECT_EQ(form[0].Value, "-5");
        // Name and content are joined with the name first, so StartsWith checks the file's name
        // and HasSubstr its text, whichever of the two files was sent first.
        files.push_back(form[2].FileName.value_or("") + "\n" + form[2].Value);
    }
    EXPECT_THAT(files, ::testing::UnorderedElementsAre(AllOf(StartsWith("Logs_2027-01-04 12:"),
                                                             HasSubstr(R"("auth_id": "<no auth>")"),
                                                             HasSubstr("[Info] Environment Core")),
                                                       AllOf(StartsWith("Progress_"), HasSubstr(R"({"Player":{)"))));
    EXPECT_TRUE(Logs.Contains("Success!\n"));
    // The token is part of both addresses requested above, so this fails if an address is ever
    // logged in full.
    EXPECT_FALSE(Logs.Contains("hush"));

    Get<DebugLogsService>().ShowLogsWindow();
    WaitForText("Success!");
    ThePlayer.Tap("CloseLog");
}

TEST_F(OnlineTest, DeviceIdsAreGeneratedOnce) {
    // As once the game has loaded a progress, which lets the store write.
    Platform::Get<IPreferences>().AllowWrites();
    // A stored value that does not have the form of an id is not used: a new id in five groups of
    // hexadecimal digits replaces it, and the same one must come back after the relaunch.
    Platform::Get<IEncipheredPreferences>().SetString(DeviceIdGeneratorAndroid::AndroidDeviceIDKey, "ab");
    const std::string id = DeviceIdGeneratorAndroid::GetAndroidIdFromPrefs();
    EXPECT_THAT(id, ::testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    Relaunch();
    EXPECT_EQ(DeviceIdGeneratorAndroid::GetAndroidIdFromPrefs(), id);
    EXPECT_EQ(DeviceIdUtils::GetMD5("a"), "0cc175b9c0f1b6a831c399e269772661");
}

using PublisherProviderTest = EngineTest;

// Loading the scene and running a frame must leave the log empty; the one message comes when the
// ready callback is called by hand.
TEST_F(PublisherProviderTest, ItsSceneComponentStartsNothingAndOnlyLogsWhenReady) {
    Resources::MountText("Scenes/Publisher.xml", "<Object><HalyardInit/></Object>");
    Resources::LoadScene("Publisher");
    TheEngine.RunFrame(1);
    HalyardInit* component = Scene::FindFirst<HalyardInit>();
    ASSERT_NE(component, nullptr);
    EXPECT_THAT(Logs.Entries(), ::testing::IsEmpty());
    component->OnHalyardReady();
    EXPECT_THAT(Logs.Messages(LogLevel::Info), ::testing::ElementsAre("Halyard is ready"));
}

using InterfaceTimerTest = EngineTest;

// Game time stands still here, yet the ticks go on. The callback that throws is called once and
// then dropped, while the one registered after it keeps being called.
TEST_F(InterfaceTimerTest, TicksInRealTimeAndDropsAFailingCallback) {
    TimersUpdateService timers;
    const Tracked owner;
    int failing = 0;
    int steady = 0;
    const Subscription first = timers.RegisterForShortUpdate(owner, [&](TimeSpan) { Fail("{0}", ++failing); });
    const Subscription second = timers.RegisterForShortUpdate(owner, [&](TimeSpan) { ++steady; }, true);
    timers.Init();
    Time::SetTimeScale(0);
    RunSeconds(1);
    EXPECT_EQ(failing, 1);
    EXPECT_EQ(steady, 4);

    // One long frame brings one call, from 4 to 5, whereas the same second spread over many frames
    // brought 4: missed ticks are not made up for.
    TheEngine.RunFrame(1);
    EXPECT_EQ(steady, 5);
    Logs.Clear();
}

// Each tick calls what was registered when it began, whatever the callbacks register or remove meanwhile; only a
// callback whose owner is gone by its turn is passed over.
TEST_F(InterfaceTimerTest, ATickCallsTheCallbacksThatWereRegisteredWhenItBegan) {
    // Is its own timer's owner, so freeing it ends both the owner and the subscription in the
    // middle of a tick.
    struct Widget final : Tracked {
        char Mark = 'd';
        Subscription Timer;
    };
    TimersUpdateService timers;
    const Tracked owner;
    std::string calls;
    Subscription removed;
    Subscription added;
    auto doomed = std::make_unique<Widget>();
    // Runs first in the tick and changes the list under it: it removes the second callback, frees
    // the third one's owner and adds a fourth.
    const Subscription first = timers.RegisterForShortUpdate(owner, [&](TimeSpan) {
        calls += 'a';
        removed.Reset();
        doomed.reset();
        // Keeps the second tick from registering the callback again.
        if (!added.IsActive())
            added = timers.RegisterForShortUpdate(owner, [&](TimeSpan) { calls += 'c'; });
    });
    removed = timers.RegisterForShortUpdate(owner, [&](TimeSpan) { calls += 'b'; });
    // Reads its owner, which the first callback frees.
    doomed->Timer =
        timers.RegisterForShortUpdate(*doomed, [widget = doomed.get(), &calls](TimeSpan) { calls += widget->Mark; });
    timers.Init();
    TheEngine.RunFrame(0.5f);
    // The removed callback still has its turn, as it was registered when the tick began. The
    // widget's is passed over, so no 'd' appears, and the new one has to wait.
    EXPECT_EQ(calls, "ab");
    TheEngine.RunFrame(0.5f);
    // The second tick adds "ac": the removed callback is gone by now and the added one is called
    // for the first time.
    EXPECT_EQ(calls, "abac");
}

} // namespace
} // namespace tests
