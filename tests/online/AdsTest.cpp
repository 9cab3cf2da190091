/*
 * Runs the game in its online scene and checks how ads are chosen, shown, ended and rewarded, and
 * how their tracking record is read back. A test calls Start with the failures it wants; the
 * interstitial tests then pair Show, which starts an ad, with Finish, which waits for the end and
 * collects the result. That order matters, because the state of an ad is kept in static flags that
 * outlast a single call.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "drive/Driver.h"
#include "frame/Global.h"
#include "frame/consts/Player.h"
#include "frame/save/Save.h"
#include "frame/save/SaveFolder.h"
#include "online/ads/AdsManager.h"
#include "online/ads/VideoAdsTrackingRecord.h"
#include "online/ads/adapters/MyAdsManager.h"
#include "online/ads/adapters/NetworkRewardAdRequestManager.h"
#include "online/ads/adapters/SecondNetworkAdManager.h"
#include "online/ads/adapters/VideoServiceAdsManager.h"
#include "platform/files/BinaryWriter.h"
#include "platform/files/Storage.h"
#include "platform/graphics/Gui.h"
#include "platform/graphics/Texture.h"
#include "platform/net/ServiceSettings.h"
#include "platform/time/Clock.h"

namespace fluffin {
namespace {

// Holds the game in an optional, because the language and the ad failures must be set before the
// game starts. Until Start has run, `game` is empty.
class Ads : public testing::Test {
protected:
    void Start(std::set<AdFailure> failures = {}) {
        // Set before the game exists, since ads load within the first ten frames: tests find
        // isAdsPrint true right after Start.
        ServiceSettings::Get().adFailures = std::move(failures);
        game.emplace(Driver::Options{.settings = {.language = language, .scene = "Main/Online"}});
        game->Wait(10);
    }
    static AdsManager& ads() { return AdsManager::GetInstance(); }

    /// Starts an interstitial and tells whose it is.
    std::string Show(ePrintType type = ePrintType::ePrintType_Normal) {
        ads().AdsPrint(false, type, false);
        game->Wait(10);
        if (!game->FindObject("AdPoster")) return "none";
        return game->FindObject("AdInformation") ? "second" : "network";
    }
    /// Taps a part of the ad, if one is named, collects the end and gives the result.
    bool Finish(const std::string& target = "") {
        if (!target.empty()) game->TapObject(target);
        game->Until(AdsManager::isAdsEnd, 5);
        EXPECT_FALSE(game->FindObject("AdPoster"));
        // The result belongs to the ad that has just ended, so it is read before AdsEndHandling
        // closes that ad's run.
        const bool result = AdsManager::isResult();
        AdsManager::AdsEndHandling();
        game->Wait(2);
        return result;
    }

    const char* language = "en";
    std::optional<Driver> game;
};

class AdsIn : public Ads, public testing::WithParamInterface<const char*> {
protected:
    // The base is complete by now, so this replaces "en" before the body of the test calls Start.
    AdsIn() { language = GetParam(); }
};
INSTANTIATE_TEST_SUITE_P(Languages, AdsIn, testing::Values("en", "ja"));

TEST_P(AdsIn, TheNetworksTakeTurnsAndOnlyATapOnTheAdSucceeds) {
    Start();
    const int balance = Global::GetInstance().m_VideoAdsBalanceCount;
    ASSERT_TRUE(ads().isAdsPrint());
    EXPECT_EQ(Show(), "network");
    EXPECT_FALSE(ads().isAdsPrint());
    game->TourShot("ad-network");
    EXPECT_TRUE(Finish("AdPoster"));

    EXPECT_EQ(Show(), "second");
    game->TourShot("ad-second");
    EXPECT_FALSE(Finish("AdInformation"));
    EXPECT_EQ(Show(), "second") << "the first network rests for a minute";
    EXPECT_TRUE(Finish("AdPoster"));

    Clock::Advance(TimeSpan::FromSeconds(60));
    EXPECT_EQ(Show(), "network");
    game->TourShot("ad-network-next");
    EXPECT_FALSE(Finish("AdClose"));
    // Four ads were shown and two of them tapped on the poster. The count falls by those two;
    // AdInformation and AdClose cost nothing.
    EXPECT_EQ(Global::GetInstance().m_VideoAdsBalanceCount, balance - 2);
}

TEST_F(Ads, AnAdSwallowsItsTouchesTheClosingReleaseIncluded) {
    Start();
    Show();
    // The list is built before the loop, so the button is looked up while the ad is still open.
    // The second touch closes the ad, and even its release must not reach what lies beneath.
    for (const Vec2 point : {Vec2(-235, -395), game->FindObject("AdClose")->rect.Centre()}) {
        game->Down(point);
        EXPECT_FALSE(Input::isHeld());
        game->Up();
        EXPECT_FALSE(Input::isReleased());
    }
    EXPECT_FALSE(Finish());
}

TEST_F(Ads, AnAdShowsOverAScreenThatHasFadedToBlack) {
    // Blackens the whole screen through the game's own drawing, so that light in the picture must
    // come from an ad drawn over it.
    struct Fade : Component {
        void OnGui() override { Gui::Fill({0, 0, Screen::Size().x, Screen::Size().y}, Color::Bytes(0, 0, 0)); }
    };
    Start();
    Object::Create("Fade")->Add<Fade>();
    Show();
    const Image picture = Image::Decode(Screen::CapturePng());
    // Four bytes a pixel, row by row: in a picture 4 wide and 2 high, the centre would start at (1
    // * 4 + 2) * 4 = 24.
    const size_t centre = (picture.height / 2 * picture.width + picture.width / 2) * 4;
    EXPECT_GT(picture.pixels.at(centre), 0);
}

TEST_F(Ads, AShowThatNeverAppearsEndsWithoutSuccess) {
    // The second network loads its ad and fails at showing it, so isAdsPrint still promises one.
    // The end has to come all the same, or a caller would wait for good.
    Start({AdFailure::eNetworkInterstitial, AdFailure::eSecondNetworkShow});
    ASSERT_TRUE(ads().isAdsPrint());
    EXPECT_EQ(Show(), "none");
    EXPECT_FALSE(Finish());
}

TEST_F(Ads, WithNothingLoadedAShowEndsAtOnceAndEachEndWaits120Ticks) {
    Start({AdFailure::eNetworkInterstitial, AdFailure::eSecondNetworkLoad, AdFailure::eNetworkBanner});
    EXPECT_FALSE(ads().isAdsPrint());
    ads().AdsBannerVisible(true);
    EXPECT_FALSE(game->FindObject("AdStrip"));

    Show();
    game->Wait(80);
    EXPECT_FALSE(Finish());
    Show();
    // With the 10 frames in Show this makes 110, and the end still stands; at 120 it has lapsed.
    // Had it gone on with the count of the first end, collected after about 90, it would have
    // lapsed long before.
    game->Wait(100);
    EXPECT_TRUE(AdsManager::isAdsEnd());
    game->Wait(10);
    EXPECT_FALSE(AdsManager::isAdsEnd());
}

TEST_F(Ads, ASuccessfulCutInCountsItsCoinsBeforeItEnds) {
    Start();
    Show(ePrintType::ePrintType_CutIn);
    game->Run("tap @AdPoster\nwait 130");
    EXPECT_FALSE(AdsManager::isAdsEnd());
    game->Wait(5);
    EXPECT_TRUE(Finish());
    EXPECT_GT(Global::GetInstance().m_AdsSpaceTimeCutin, Clock::Now());
}

TEST_P(AdsIn, BannersShowOnlyWhenAsked) {
    Start();
    ads().SetUpAdsBannerObject();
    game->Run("wait 2\nexpect no object AdStrip");
    // The setup alone shows no strip. It appears once RebornCheck has taken up the request made
    // here.
    AdsManager::AdsBannerMainLoopRebornPop();
    ads().RebornCheck();
    game->TourShot("ad-banner");
    game->TapObject("AdStrip");
    EXPECT_TRUE(ads().AdsUnderBannerisTouch());
    ads().AdsBannerVisible(false);
    ads().RebornCheck();
    game->Run("expect no object AdStrip");

    // The centre banner is named AdStrip too, so the lower one has to be gone before the tap can
    // reach the right one.
    const auto second = game->Find<SecondNetworkAdManager>();
    second->CenterAdsBannerView(true);
    game->TapObject("AdStrip");
    EXPECT_TRUE(second->isSuccessCenterBanner());
    ads().DeleteAdsBannerObject();
    game->Run("wait 1\nexpect no object AdStrip");
}

TEST_P(AdsIn, VideosRewardOnlyWhenPlayedOutAndAFailedLoadIsRetried) {
    Start({AdFailure::eNetworkVideo});
    const auto rewarded = game->Find<NetworkRewardAdRequestManager>();
    // The first load has failed during Start, and from here on loads succeed. What the waits
    // measure is the delay before the retry: nothing yet after 29 seconds of 60 frames.
    ServiceSettings::Get().adFailures.clear();
    game->Wait(29 * 60);
    EXPECT_FALSE(rewarded->isShowAdsInterstitial());
    game->Until([&] { return rewarded->isShowAdsInterstitial(); }, 2 * 60);

    // The first pass closes the video early, the second after it has played out. The second also
    // needs a new video to be ready once the first is closed.
    for (const int frames : {60, 400}) {
        rewarded->ShowAdsInterstitial();
        game->Wait(frames);
        EXPECT_EQ(rewarded->isEndShow(), frames == 400);
        if (frames == 60) game->TourShot("ad-video");
        game->Run("tap @AdClose\nwait 2");
        EXPECT_EQ(rewarded->isSuccessInterSticial(), frames == 400);
    }

    const auto service = game->Find<VideoServiceAdsManager>();
    service->ShowAdsInterstitial();
    EXPECT_FALSE(service->isEndShow());
    game->Until([&] { return service->isEndShow(); }, 400);
}

TEST_P(AdsIn, TheCrossPromotionMovesOnAtEachShow) {
    Start();
    const auto screen = game->Find<MyAdsManager>();
    screen->ShowAdsInterstitial();
    game->TourShot("ad-our-games");
    game->TapObject("Cancel");
    EXPECT_TRUE(screen->isEndShow() && !screen->isSuccessInterSticial());
    screen->ShowAdsInterstitial();
    game->TapObject("Game");
    EXPECT_TRUE(screen->isEndShow() && screen->isSuccessInterSticial());
    // The link is that of the second show; the cancelled first one had already moved the choice
    // on.
    EXPECT_TRUE(game->OpenedLinks().at(0).ends_with("#pond"));
}

TEST_F(Ads, TheTrackingRecordCompletesAShortList) {
    using enum Consts::eADS_REWORD_TYPE;
    Start();
    // A folder of the last version that wrote no trailers: this one's start has saved the history with its trailer.
    for (const auto& entry : std::filesystem::directory_iterator(Storage::PathOf(SaveFolder::kName)))
        std::filesystem::remove_all(entry.path());
    BinaryWriter file;
    // A file of that version.
    file.WriteString("3.0.48");
    // Four totals, a list length of 1, then one entry, whose 7 is the failed count expected of
    // eGEM. eCOIN has no entry here, so loading has to supply one.
    for (const int number : {1, 2, 3, 4, /*entries*/ 1, 5, 6, 7, 8, /*time*/ 0, 0}) file.WriteInt32(number);
    Storage::Write("SaveData/VideoAdsTrackingRecordData.bin", file.Bytes());

    VideoAdsTrackingRecord record;
    Save::GetInstance().LoadVideoAdsTrackingRecordData(record);
    EXPECT_EQ(record.GetFailedCount(eGEM), 7);
    EXPECT_TRUE(record.CheckNotRequested(eCOIN) && record.CheckReloadTimeOver(eCOIN, 1000));
    record.AddRequestCount(eCOIN);
    record.UpdateSaveTime(eCOIN);
    Save::GetInstance().WriteVideoAdsTrackingRecordData(record);

    VideoAdsTrackingRecord reread;
    Save::GetInstance().LoadVideoAdsTrackingRecordData(reread);
    EXPECT_EQ(reread.Totals().m_RequestCount, 5);
    EXPECT_EQ(reread.GetRequestCount(eCOIN), 1);
    // The saved time came back as well: before, even 1000 had passed, and now not so much as 0.5.
    EXPECT_FALSE(reread.CheckReloadTimeOver(eCOIN, 0.5f));
}

}  // namespace
}  // namespace fluffin
