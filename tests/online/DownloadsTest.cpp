/*
 * Starts the game's online services against chosen files and checks what they make of notices,
 * talk lines and house ads. One parameterised test runs on default settings in English and
 * Japanese. The others go through a fixture that writes files to a scratch folder, serves them
 * from a local server and builds the game on top. After ten frames the tests read the results from
 * static lists, singletons and the log. Those results are shared by the whole process, so a test
 * has to start its game before it looks at them. The file texts are comma-separated, and many
 * expectations depend on the exact number of fields.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "frame/Global.h"
#include "online/ads/LoadAdsManager.h"
#include "online/notices/InfomationDownloader.h"
#include "online/notices/InfomationWindow.h"
#include "platform/core/Strings.h"
#include "platform/files/File.h"
#include "platform/graphics/Texture.h"
#include "platform/net/ServiceSettings.h"
#include "platform/time/Clock.h"
#include "server/Server.h"
#include "talk/PetTalkLiblary.h"

namespace fluffin {
namespace {

using namespace std::string_literals;
using Notices = InfomationWindow;
using testing::Contains;
using testing::HasSubstr;

// These folders lie below the web host's root. They end in a slash, so a test can append the bare
// file name.
const std::string kNotices = "information/ZLB2/CAMPAIGN/EN/";
const std::string kTalk = "information/ZLB2/TEXT3/EN/";
const std::string kAds = "ads/ZLB2/EN/";
// The pixel vector holds 200 * 100 * 4 = 80,000 bytes, all 255, which gives a plain opaque white
// picture. It is encoded once and serves wherever a test just needs a picture that decodes.
const std::string kPicture = Image{200, 100, std::vector<uint8_t>(200 * 100 * 4, 255)}.EncodePng();
const Driver::Options kOnlineOnly{.settings = {.language = "en", .scene = "Main/Online"}};

/// The online services by themselves on Monday 4 May 2026 at nine, with a web host that has just the given files.
class Downloads : public testing::Test {
protected:
    // The order matters: the files are in place before the server starts, and the host's URL is in
    // the settings before the game is built. A game built earlier could begin its downloads from
    // another host. The ten frames at the end give the downloads time to arrive.
    void Start(const std::map<std::string, std::string>& files) {
        const auto folder = Driver::ScratchFolder();
        for (const auto& [path, bytes] : files) File::WriteSynced(folder / path, bytes, File::IfExists::eFail);
        ServiceSettings::Get().webHost = m_Host.emplace(server::Options{.webFolders = {folder}}).Url();
        game.emplace(kOnlineOnly).Wait(10);
    }

private:
    // Declared ahead of the game and therefore destroyed after it, so the server is still there
    // while the game shuts down.
    std::optional<server::Server> m_Host;

protected:
    // Optional because the game can't be built with the fixture; it has to wait until Start has
    // set the web host.
    std::optional<Driver> game;
};

class PackagedFiles : public testing::TestWithParam<const char*> {};

TEST_P(PackagedFiles, GiveEveryCampaignAndAHouseAd) {
    Driver game({.settings = {.language = GetParam(), .scene = "Main/Online"}});
    game.Wait(10);
    ASSERT_TRUE(Notices::m_isLoad);
    ASSERT_FALSE(InfomationDownloader::m_InfomationDataList.empty());
    for (const auto& notice : InfomationDownloader::m_InfomationDataList) EXPECT_TRUE(notice.m_banner);
    // The four checks share one signature, so they can be looped over as plain function pointers.
    for (const auto isOn : {Notices::CheckNowInfomationCoinPop, Notices::CheckNowInfomationDiamPop,
                            Notices::CheckNowInfomationLogin, Notices::CheckNowInfomationWheelGame}) {
        EXPECT_TRUE(isOn(ALL_DAY));
    }
    // Weekdays are single bits, so doubling steps from Monday to Sunday.
    for (int day = MON_DAY; day <= SUN_DAY; day *= 2) EXPECT_TRUE(Notices::CheckNowInfomationConnectLogin(day));
    EXPECT_EQ(Global::GetInstance().m_NowFunitureCampainSeriaesCode, "FLUFFY-HOME");

    LoadAdsManager& ads = LoadAdsManager::GetInstance();
    ASSERT_TRUE(ads.isCanShow());
    ads.SetAdsVisible(true);
    game.TourShot("house-ad");
    game.Run("tap @HouseAdLink\ntap @HouseAdBanner");
    const std::string page = ServiceSettings::Get().server + "/pages/games.html";
    // The order is part of the check: the link is tapped first and the banner second, and each tap
    // opens its own page.
    EXPECT_EQ(game.OpenedLinks(), (std::vector{page + "#bunny", page + "#pond"}));
    // Opening pages doesn't end the ad; the close button does.
    EXPECT_FALSE(ads.isEnd());
    game.TapObject("HouseAdClose");
    EXPECT_TRUE(ads.isEnd());
}
INSTANTIATE_TEST_SUITE_P(BothLanguages, PackagedFiles, testing::Values("en", "ja"));

TEST_F(Downloads, OnlyTheFirstNoticeInItsPeriodDecidesEachByItsOwnClock) {
    // After the header and the count, a notice takes nine fields: title, message, first day, last
    // day and five weekday lists. The count has spaces around it on purpose, and one weekday list
    // is empty.
    Start({{kNotices + "Information.txt",
            "h, 3 ,Over,,2016_9_1,2016_9_30,Mon,Mon,Mon,Mon,Mon,"
            "First,a\\nb,2026_5_1,2026_5_4,Sat_Sun,Mon_mon_Tue,Mon,,Sun,"
            "Second,,2026_5_1,2026_5_9,Mon,Mon,Tue,Mon,Mon"},
           {kNotices + "Banner0.png", kPicture},
           {kNotices + "Banner1.png", kPicture},
           {kNotices + "Banner2.png", kPicture}});
    const auto& notices = Notices::m_InfomationsList;
    // Stops the test here if the count is off, since the lines below index the list.
    ASSERT_EQ(notices.size(), 3u);
    // The period of this notice ended in 2016, so it is already marked as not to be shown.
    EXPECT_TRUE(notices[0].m_isTodayNoPrint);
    EXPECT_FALSE(notices[1].m_isTodayNoPrint);
    EXPECT_EQ(notices[1].m_InfomationText, "a\nb");
    // The list Mon_mon_Tue is expected to come out as Tuesday alone.
    EXPECT_EQ(notices[1].m_DiamondPopWeekInfo.m_Week, TUES_DAY);
    // First is the notice in its period. Its coin list Sat_Sun lacks Monday and its login list has
    // it. Second would say yes to coins on a Monday, so the answer also shows that a later notice
    // isn't consulted.
    EXPECT_FALSE(Notices::CheckNowInfomationCoinPop(MON_DAY));
    EXPECT_TRUE(Notices::CheckNowInfomationLogin(MON_DAY));

    Clock::Advance(TimeSpan::FromHours(7));  // 16:00 here is Tuesday in Japan
    // The two checks now disagree on the date. Coins still follow First, whose last day is 4 May;
    // had they moved on to Second, its Mon would give true. Logins have moved on to Second, whose
    // login list is Tue.
    EXPECT_FALSE(Notices::CheckNowInfomationCoinPop(MON_DAY));
    EXPECT_TRUE(Notices::CheckNowInfomationLogin(TUES_DAY));
    // The last day counts in full, so 2026_5_9 ends one second before midnight.
    EXPECT_EQ(Notices::GetConnectLoginLastDay(), DateTime(2026, 5, 9, 23, 59, 59));
}

/// The first half of a picture of noise, long enough that its first rows can be read.
std::string CutShort() {
    // Noise hardly compresses, so the encoded file stays long and half of it still holds many
    // rows.
    Image noise{64, 64, std::vector<uint8_t>(64 * 64 * 4)};
    uint32_t state = 1;
    // The state wraps at 32 bits, which is well defined for unsigned numbers. The top byte is
    // taken because the low bits of such a generator repeat quickly. With a fixed seed the picture
    // is the same on every run.
    for (uint8_t& byte : noise.pixels) byte = static_cast<uint8_t>((state = state * 1664525 + 1013904223) >> 24);
    const std::string whole = noise.EncodePng();
    return whole.substr(0, whole.size() / 2);
}

TEST_F(Downloads, AMissingBannerKeepsTheNoticesWaiting) {
    std::string file = "h,301";
    // Nine fields again, with the five weekday lists left empty. The indices run from 0 to 300.
    for (int i = 0; i < 301; ++i) file += ",t,,2026_1_1,2026_12_31,,,,,";
    // Set before the start, because the notices take over their flags while they are loaded.
    Global::GetInstance().isTodayInfomationNoPrintArray_Two.fill(true);
    Start({{kNotices + "Information.txt", file},
           {kNotices + "Banner0.png", kPicture},
           {kNotices + "Banner1.png", CutShort()},
           {kNotices + "Banner2.png", kPicture}});
    const auto& list = InfomationDownloader::m_InfomationDataList;
    EXPECT_FALSE(Notices::m_isLoad);
    // Banner2.png is on the host, yet it isn't in the list: the pictures are taken in order, and
    // the unusable one before it holds up the rest.
    EXPECT_TRUE(list.at(0).m_banner && !list.at(2).m_banner);
    EXPECT_FALSE(list.at(1).m_banner) << "a picture cut short is none";
    EXPECT_TRUE(list.at(299).m_infodata.m_isTodayNoPrint);
    EXPECT_FALSE(list.at(300).m_infodata.m_isTodayNoPrint) << "it has no flag";
}

/// The header of a PNG of that size, which is all that a picture's size is read from.
std::string PngHeader(uint32_t width, uint32_t height) {
    // The length is given because the text has zero bytes, at which a plain literal would end.
    // 0x0d is the 13 bytes of the header chunk: two sides of four bytes and five single ones.
    std::string header = "\x89PNG\r\n\x1a\n"s + std::string("\0\0\0\x0dIHDR", 8);
    for (const uint32_t side : {width, height}) {
        // PNG stores numbers with the highest byte first, so 8192 becomes 00 20 00 in its last
        // three bytes after a leading 00.
        for (int shift = 24; shift >= 0; shift -= 8) header += static_cast<char>(side >> shift);
    }
    // Eight bits a channel, colour with alpha, and zeros for compression, filter and interlacing.
    // Four zero bytes fill the place of the checksum.
    return header + std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0');
}

TEST_F(Downloads, APictureOverItsCapIsDroppedUndecodedWithALogLine) {
    // Decoded, the second picture would take 8192 * 8192 * 4 bytes, or 256 MiB, though its file
    // has just 33. With no pixel data behind the header, a refusal that names the size must come
    // from the header.
    Start({{kNotices + "Information.txt", "h,2,a,,2026_1_1,2026_12_31,,,,,,b,,2026_1_1,2026_12_31,,,,,"},
           {kNotices + "Banner0.png", kPicture},
           {kNotices + "Banner1.png", PngHeader(8192, 8192)}});
    const auto& list = InfomationDownloader::m_InfomationDataList;
    EXPECT_TRUE(list.at(0).m_banner && !list.at(1).m_banner);
    EXPECT_THAT(Log::Recent(), Contains(HasSubstr("8192 x 8192 pixels is too large a picture")));
}

TEST_F(Downloads, AMessageOrTitleOverItsCapIsCutToItsStartWithALogLineAndNoControlCharacters) {
    std::string lines = "一行目";
    // The line breaks are written as a backslash and an n, as in the real files, and become breaks
    // when the notice is read.
    for (int line = 2; line <= 200'000; ++line) lines += fmt::format("\\n{}", line);
    const std::string wide(3000, 'w');
    const std::string period = "2026_1_1,2026_12_31,,,,,";
    // The title opens with an escape character, to show that it is removed before the letters are
    // counted.
    const std::string longTitle = "\x1b[2J" + std::string(2'000'000, 'T');
    // The second title mixes in a delete, a control character beyond ASCII and a tab. The first
    // two vanish and the tab becomes a space.
    const std::string file = fmt::format("h,3,{},{},{},Wi\x7f\u0085de\tone,{},{},Short,{},{}", longTitle, lines, period,
                                         wide, period, "\x07\x07" + std::string(999, 'w'), period);
    Start({{kNotices + "Information.txt", file},
           {kNotices + "Banner0.png", kPicture},
           {kNotices + "Banner1.png", kPicture},
           {kNotices + "Banner2.png", kPicture}});
    const auto& notices = Notices::m_InfomationsList;
    ASSERT_EQ(notices.size(), 3u);
    // A message ends after 20 lines here, long before the limit on letters.
    EXPECT_EQ(notices[0].m_InfomationText,
              "一行目\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n16\n17\n18\n19\n20");
    EXPECT_EQ(notices[1].m_InfomationText, wide.substr(0, 1000));
    // Two bells and 999 letters make 1001 characters. All 999 letters survive, so the bells don't
    // count towards the limit of 1000.
    EXPECT_EQ(notices[2].m_InfomationText.size(), 999u);
    // The log gives the size as it was sent, not the size after the cut.
    EXPECT_THAT(Log::Recent(), Contains(HasSubstr(fmt::format("message of {} bytes", lines.size()))));
    // "[2J" and 97 letters make 100. Had the escape been counted, there would be 96.
    EXPECT_EQ(notices[0].m_InfomationTitle, "[2J" + std::string(97, 'T'));
    EXPECT_EQ(notices[1].m_InfomationTitle, "Wide one");
    EXPECT_THAT(Log::Recent(), Contains(HasSubstr(fmt::format("title of {} bytes", longTitle.size()))));
}

TEST_F(Downloads, TalkFilesReplaceLinesAndAnUnreadableNoticeCountIsNoNotices) {
    std::string endless;
    // Each group of four has one control character and three letters of three bytes, so 10 bytes
    // in all. A cut at a byte count could split a letter.
    for (int i = 0; i < 250'000; ++i) endless += i % 4 ? "ね" : "\x01";
    Start({{kTalk + "Normal.txt", "h,one\\ntwo,,three"},
           {kTalk + "Month5.txt", "h,first\x1b,\x7f" + endless},
           {kNotices + "Information.txt", "<html>"}});
    PetTalkLiblary& talk = PetTalkLiblary::GetInstance();
    // The empty field stays as an empty line, so the lines after it keep their index.
    EXPECT_EQ(talk.Normal().m_Text(), (TalkTable::Lines{"one\ntwo", "", "three"}));
    EXPECT_EQ(talk.Month(5).GetLine(0, 0), "first");
    // The first 800 bytes are 80 groups with 240 letters. Without the control characters they fill
    // 720 bytes, of which 600 are the 200 letters expected.
    EXPECT_EQ(talk.Month(5).GetLine(0, 1),
              Strings::ReplaceAll(endless.substr(0, 200 * 4), "\x01", "").substr(0, 200 * 3))
        << "cut to 200 letters";
    // No file is served for this table, and it still has its rows.
    EXPECT_GT(talk.Soliloquy().GetRowCount(), 0);
    // An unreadable count finishes the load with no notices, rather than leaving it waiting.
    EXPECT_TRUE(Notices::m_isLoad);
    EXPECT_FALSE(Notices::CheckNowCampaignDuring());
}

TEST_F(Downloads, HouseAdsTakeTurnsAndOpenOnlyWebLinks) {
    const std::string may = ",2026_5_1,2026_5_31,";
    // An ad takes seven fields: link, weekdays, first and last day, from and to times, and a
    // number. On Monday at nine the first is out for its weekday and the fourth for its broken
    // picture. The second and third are left, and the second is in its very first minute.
    Start({{kAds + "AdsInfo.txt", "h,4,http://a/tuesday,Tue" + may + "0:00,23:59,1,file:///etc/passwd,Mon_Holiday" +
                                      may + "9:00,9:01,1,http://a/good,Mon" + may + "0:00,23:59,1,http://a/blind,Mon" +
                                      may + "0:00,23:59,1"},
           {kAds + "Ads0.png", kPicture},
           {kAds + "Ads1.png", kPicture},
           {kAds + "Ads2.png", kPicture},
           {kAds + "Ads3.png", "no picture"},
           {kAds + "button_000.png", kPicture},
           {kAds + "CampaignInfo.txt", "3,x,CODE"}});
    LoadAdsManager& ads = LoadAdsManager::GetInstance();
    // Two turns for the two ads that can be shown. Both links are tapped, but the file link opens
    // nothing, so a single page is recorded.
    for (int shown = 0; shown < 2; ++shown) {
        ASSERT_TRUE(ads.isCanShow());
        ads.SetAdsVisible(true);
        game->TapObject("HouseAdLink");
    }
    EXPECT_FALSE(ads.isCanShow());
    EXPECT_FALSE(game->FindObject("HouseAdBanner"));
    EXPECT_EQ(game->OpenedLinks(), std::vector<std::string>{"http://a/good"});
    // The index is taken from the first field, while the code stays empty.
    EXPECT_EQ(Global::GetInstance().m_NowFunitureCampainSeriaesIndex, 3);
    EXPECT_EQ(Global::GetInstance().m_NowFunitureCampainSeriaesCode, "");
}

}  // namespace
}  // namespace fluffin
