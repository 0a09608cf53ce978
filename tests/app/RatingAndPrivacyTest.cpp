/*
 * Plays the rating offer and the privacy window in the running game by tapping their buttons, then
 * checks saved progress, the clipboard and the links opened. The rating tests build a new offer
 * for each question and move the clock in between, so every check depends on the answers given
 * before it. The privacy test swaps the link text through a table row and counts what reaches the
 * link opener.
 */
#include "MenuTest.h"
#include "app/loading/LoadingRoot.h"
#include "app/rateus/NativeStoreRateUsWindow.h"
#include "app/rateus/RateUsPushService.h"
#include "app/settings/PrivacyWindow.h"
#include "data/localization/LocalizationsConfig.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "support/Tables.h"

namespace tests {
namespace {

using namespace engine;

/// The table of early texts is asked first, so its rows stand in for those of the main one.
void OverrideText(std::string_view row) {
    FillTable(framework::DiWrapper::Resolver().Get<data::HardLocalizationsConfig>(), row);
}

class RatingTest : public MenuTest {
protected:
    // The patch empties the rating record of the save, so no earlier answer can hold back the
    // first offer.
    RatingTest() { Open(R"({"RateUs": null})"); }

    static ui::PushWindowDto Offer() { return Get<app::RateUsPushService>().CreatePushWindowDto(); }

    void Answer(const std::string& target) {
        Offer().Show();
        ThePlayer.Wait(0.6f);
        Tap("RateUsWindow/" + target);
    }
};

TEST_F(RatingTest, ComesBackADayLaterAndEndsWithTheSecondRefusal) {
    ASSERT_TRUE(Offer().CanPush());
    Answer("CloseButton");
    // 23 hours and then 1 more make exactly 24, which puts the limit between the two checks.
    SleepHours(23);
    EXPECT_FALSE(Offer().CanPush());
    SleepHours(1);
    ASSERT_TRUE(Offer().CanPush());
    playtest::ReachMainWindow(ThePlayer);
    Answer("CloseButton");
    SleepHours(48);
    EXPECT_FALSE(Offer().CanPush());
    EXPECT_FALSE(Progress().RateUs.IsRated);
}

TEST_F(RatingTest, AfterTheClockGoesBackItComesBackADayLater) {
    Answer("CloseButton");
    // The clock now stands 8760 hours before the refusal, and after the 24 hours below still 8736
    // before it. Waiting for the refusal's own time plus a day would keep the offer away for a
    // year.
    CheatHours(-365 * 24);
    EXPECT_FALSE(Offer().CanPush());
    SleepHours(24);
    EXPECT_TRUE(Offer().CanPush());
}

TEST_F(RatingTest, ThreeStarsLeadToSupportAndFourToTheStoreOnce) {
    OverrideText("#contact_us_mail | help@example.com");
    Answer("Star3");
    EXPECT_TRUE(Progress().RateUs.IsRated);
    Tap("Copy address");
    EXPECT_EQ(Platform::Get<IClipboard>().Text(), "help@example.com");

    Faults().ReviewFails = true;
    EXPECT_FALSE(Await(app::NativeStoreRateUsWindow::Show()));
    // Must be off again here, or the last Show() could return false because of the fault and would
    // prove nothing about a repeat.
    Faults().ReviewFails = false;
    playtest::ReachMainWindow(ThePlayer);
    Answer("Star4");
    ThePlayer.Wait(2);
    EXPECT_FALSE(ThePlayer.Sees("Contact us"));
    EXPECT_FALSE(Await(app::NativeStoreRateUsWindow::Show()));
}

using PrivacyTest = MenuTest;

TEST_F(PrivacyTest, OnlyTheLinkOpensThePolicyAndAgreeingIsSaved) {
    struct Browser final : ILinkOpener {
        bool OpenChecked(const std::string&) override { return ++Opened > 0; }
        int Opened = 0;
    };
    Open();
    const auto browser = std::make_shared<Browser>();
    Platform::Install<ILinkOpener>(browser);
    OverrideText("#privacy_link | file:///etc/passwd");
    Get<app::IPrivacyWindowService>().OpenPolicy();
    EXPECT_EQ(browser->Opened, 0);

    OverrideText("#privacy_link | https://example.com/privacy");
    Scene::FindFirst<app::LoadingRoot>(true)->Object().SetActive(true);
    Scene::FindFirst<app::LoadingRoot>()->Object().GetComponentInChildren<CanvasGroup>()->SetAlpha(1);
    Task<> agreed = Get<app::IPrivacyWindowService>().Show();
    ThePlayer.Wait(0.6f);

    const Label& text = playtest::Player::Find("PrivacyWindow/MainText").at(0)->RequireComponent<Label>();
    const Rect area = text.Object().WorldRect();
    ThePlayer.TapAt(area.Min + 2.0f);
    EXPECT_EQ(browser->Opened, 0);
    // Looks for the link 20 units inside Max.y, going right in steps of 10. Without a link the
    // loop ends at the right edge, and the count of 1 expected below is not reached.
    Vector2 point(area.Min.x, area.Max.y - 20);
    while (point.x < area.Max.x && !text.LinkAt(point))
        point.x += 10;
    ThePlayer.TapAt(point);
    EXPECT_EQ(browser->Opened, 1);

    EXPECT_FALSE(agreed.IsDone());
    Tap("AgreeButton");
    EXPECT_TRUE(agreed.IsDone());
    // Reading progress after a restart shows that the consent was stored and not just held in
    // memory.
    Restart();
    EXPECT_TRUE(Progress().Settings.ConfirmedPolicy);
}

} // namespace
} // namespace tests
