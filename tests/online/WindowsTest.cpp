/*
 * Drives the friends, photo, update, notice and review windows the way a player would and checks
 * what they leave behind. Most tests build a prepared game, adjust the saved player, run a script
 * of taps and then look at texts, files or the player's data. Some windows are made straight from
 * their template to reach states that play wouldn't show. Tests that run in both languages also
 * take tour pictures. Storage and the web replies are global, so a test that changes them sets
 * them up just before the step that needs them.
 */
#include <gmock/gmock.h>

#include "frame/Global.h"
#include "online/notices/InfomationWindow.h"
#include "online/photo/PhotoFrames.h"
#include "online/review/AppReviewWindowManager.h"
#include "platform/files/Storage.h"
#include "platform/graphics/Texture.h"
#include "platform/net/Http.h"
#include "support/PreparedGame.h"
#include "texts/Text.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using OnlineWindows = testing::TestWithParam<const char*>;

void GoHome(PreparedGame& game) {
    game.Enter();
    game.Wait(600);
}

/// The pictures directly in the data folder, where the photo window keeps its captures for a while.
std::vector<std::string> LoosePictures() {
    std::vector<std::string> pictures;
    // The iterator doesn't enter subfolders, so pictures saved under Gallery aren't counted.
    for (const auto& entry : std::filesystem::directory_iterator(Storage::Folder())) {
        if (entry.path().extension() == ".png") pictures.push_back(entry.path().filename());
    }
    return pictures;
}

void EnterFriendId(Driver& game, const std::string& id) {
    game.TapObject("IdField");
    game.Type(id);
    game.Run("key enter\ntour friends-typed\ntap @FriendButton\nwait 5");
}

TEST_P(OnlineWindows, AFriendIdIsCheckedBeforeItIsAdded) {
    PreparedGame game({.hasSeenLessons = false, .options = {.settings = {.language = GetParam()}}});
    // All flags are set but the one for friends, so that no other lesson gets in the way.
    game.Player().m_FirstTimeTutorialFlags = ~Global::FRIEND_TUTORIAL;
    game.Player().m_FriendList = {"1111111111"};
    GoHome(game);
    // The help has no close button until its last page, which the drag to the left brings in.
    game.Run(R"(
        tap @Panel/Friends
        wait 5
        tour friends-help
        expect no object HelpClose
        drag 20 0 -300 0 300
        tour friends-help-end
        tap @HelpClose
        wait 3
        tour friends)");

    // The cases are an ID one digit short, the player's own, twelve digits that begin with the
    // friend's ten, and one unknown to the server. Each has a message of its own.
    const std::pair<std::string, TextKey> refusals[] = {{"123456789", TID_FRIEND_024},
                                                        {game.Player().m_FriendID, TID_FRIEND_005},
                                                        {"111111111122", TID_FRIEND_006},
                                                        {"2222222222", TID_FRIEND_007}};
    for (const auto& [id, message] : refusals) {
        EnterFriendId(game, id);
        EXPECT_TRUE(game.FindText(Text(message))) << id;
        // The same button leads back from the message to the empty field, ready for the next ID.
        game.Run("tour friends-refused\ntap @FriendButton\nwait 2\nexpect object Placeholder");
    }
    // A lookup that the server refused says nothing of whether the ID exists; the player is told why as well.
    Http::AnswerWith([](const Http::Request&) { return Http::Response{.status = 429, .error = "HTTP 429"}; });
    EnterFriendId(game, "2222222222");
    EXPECT_TRUE(game.FindText(Text(TID_FRIEND_008)));
    game.Run("wait 30");
    // The reason comes in a second message some frames after the first, so both are looked for in
    // turn.
    EXPECT_TRUE(game.FindText(Text(TID_FRIEND_032, {{"[WAIT]", Text(TID_FRIEND_037)}})));
    game.Run("tap @Ok\nwait 30\ntap @FriendButton\nwait 2\nexpect object Placeholder");
    // The prepared answer is removed first, so that this failure comes from being offline and not
    // from the 429.
    Http::AnswerWith({});
    Http::SetOffline(true);
    EnterFriendId(game, "2222222222");
    EXPECT_TRUE(game.FindText(Text(TID_FRIEND_008)));
    game.Run("tap @FriendBack\nwait 2\ntap @FriendBack\nwait 5\nexpect no object FriendButton");
    // After six attempts the list still has just the friend it started with.
    EXPECT_THAT(game.Player().m_FriendList, ElementsAre("1111111111"));
}

TEST_P(OnlineWindows, AFramedPhotoIsCalledSavedOnlyWhenItIs) {
    PreparedGame game({.options = {.settings = {.language = GetParam()}}});
    GoHome(game);
    // One step back and two forward end one past the start, on the second frame. That works only
    // if stepping back from the first frame wraps round to the last.
    game.Run(R"(
        tap @Panel/Photo
        until object UseFrame
        tap @PreviousFrame
        tap @NextFrame
        tap @NextFrame
        tour photo-frames
        tap @UseFrame
        until object SavePhoto
        tour photo-save)");

    // A file of that name keeps the folder from being made, so the save must fail. The button has
    // to come back without the word that it was saved, and a second try must work once the file is
    // gone.
    Storage::Write("Gallery", "a file is in the way");
    game.Run("tap @SavePhoto\nuntil object SavePhoto\nwait 30\nexpect no object Saved");
    Storage::Remove("Gallery");
    game.Run("tap @SavePhoto\nuntil object SavePhoto\nwait 30\nexpect object Saved\ntour photo-saved");

    // A missing file is decoded as empty text, and the size check then ends the test before any
    // pixel is read.
    const Image photo = Image::Decode(Storage::Read("Gallery/GalleryTest/My img 1.png").value_or(""));
    ASSERT_EQ(Vec2(photo.width, photo.height), Screen::Size());
    // Pixels are stored as red, green, blue and alpha, so this compares red with green in the
    // first pixel.
    EXPECT_GT(photo.pixels[0], photo.pixels[1] + 20) << "the corner has the pink of the second frame";
    EXPECT_THAT(LoosePictures(), testing::SizeIs(2)) << "the photo and the framed one";
    // The first tap goes back to choosing a frame, the second leaves the window, and with it the
    // captures go.
    game.Run("tap @PhotoBack\nuntil object UseFrame 5\nwait 49\ntap @PhotoBack\nwait 5\nexpect no object UseFrame");
    EXPECT_THAT(LoosePictures(), testing::IsEmpty());
}

TEST_P(OnlineWindows, UpdateNoticesComeOnWakingUntilTheyAreTickedOff) {
    // The flags are cleared before the game starts, since the notices are chosen from them on
    // waking.
    PreparedGame game({.adjust = [](Global& player, auto&) { player.m_UpdateInfomationFlagList.clear(); },
                       .options = {.settings = {.language = GetParam()}, .clock = {2015, 11, 20, 9, 0, 0}}});
    game.Run("tap @TouchStart\nuntil object UpdateClose\nwait 10\ntour update-games");
    EXPECT_TRUE(game.FindText(Text(TID_UPDATE_INFO_003, {{"[DAY]", 14}})));
    game.Run("tap @UpdateClose\nwait 20\ntap @UpdateCheck\ntour update-pets");
    EXPECT_TRUE(game.FindText(Text(TID_UPDATE_INFO_005)));
    game.Run("tap @UpdateClose\nwait 30\nexpect no object UpdateClose");
    // The list grew from empty to three entries. The first notice was closed without a tick and
    // stays false; the ticked one is the third entry.
    EXPECT_THAT(game.Player().m_UpdateInfomationFlagList, ElementsAre(false, false, true));
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, OnlineWindows, testing::Values("en", "ja"));

TEST(Notices, AnEarlyCloseIsIgnoredAndEachNoticeHasItsOwnTick) {
    PreparedGame game({.adjust = [](Global& player, auto&) { player.isTodayInfomationNoPrintArray_Two = {}; }});
    // The press falls in the moment the button first exists, when the window isn't ready to close.
    // After 30 frames the first notice must still be there.
    game.Run("tap @TouchStart\nuntil object NoticeClose\ndown 0 -100\nmove 0 -150\nup\nwait 30");
    EXPECT_TRUE(game.FindText("A treat every day!"));
    for (int notice = 0; notice < 2; ++notice) {
        // The mark must be missing again on the second notice, although the first has just been
        // ticked.
        game.Run("expect no object Mark\ntap @NoticeCheck\nexpect object Mark\ntap @NoticeClose\nwait 30");
        EXPECT_TRUE(game.Player().isTodayInfomationNoPrintArray_Two.at(notice));
    }
    EXPECT_FALSE(game.FindObject("NoticeClose"));
}

TEST(Notices, AWindowThatIsTakenOverTakesNoClose) {
    PreparedGame game;
    const auto window = Templates::Instantiate<InfomationWindow>("Main/Component/InfomationWindow");
    window->SetWindowOpen(false);
    game.Wait(10);
    window->SetTakeOverMode();
    // Outside take-over mode this call would close the window and delete it.
    window->SetWindowCloseAndAutoDelete();
    game.Wait(10);
    // The reference must still hold a window before the next line uses it.
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->isEndTakeOverMode());
}

TEST(Notices, WithoutItsCheckBoxTheWindowClosesUpAroundTheMessage) {
    PreparedGame game({.adjust = [](Global& player, auto&) { player.isTodayInfomationNoPrintArray_Two = {}; }});
    const auto opened = [](bool isCheck) {
        const auto window = Templates::Instantiate<InfomationWindow>("Main/Component/InfomationWindow");
        window->SetWindowOpen(isCheck);
        return window;
    };
    // Both are open at once, so the plain window can be measured against the boxed one under the
    // same conditions.
    const auto boxed = opened(true);
    const auto plain = opened(false);
    game.Wait(10);
    const auto rect = [](const Ref<InfomationWindow>& window, std::string_view part) {
        return window->Owner().Find(part)->Get<Sprite>()->WorldRect();
    };

    // The frame loses exactly the height of the check box, give or take half a unit.
    EXPECT_NEAR(rect(plain, "Frame").height, rect(boxed, "Frame").height - rect(boxed, "Frame/NoticeCheck").height,
                0.5f);
    // The title keeps its distance from the top edge and the button from the bottom edge. For the
    // boxed window those two lines compare it with itself, so there the overlap check is the one
    // that counts.
    for (const auto& window : {boxed, plain}) {
        EXPECT_NEAR(rect(window, "Frame").Top() - rect(window, "Frame/Title").Top(),
                    rect(boxed, "Frame").Top() - rect(boxed, "Frame/Title").Top(), 0.5f);
        EXPECT_NEAR(rect(window, "Frame/NoticeClose").Bottom() - rect(window, "Frame").Bottom(),
                    rect(boxed, "Frame/NoticeClose").Bottom() - rect(boxed, "Frame").Bottom(), 0.5f);
        EXPECT_FALSE(rect(window, "Frame/Message").Overlaps(rect(window, "Frame/NoticeClose")));
    }
}

TEST(Review, OnlyTheSecondRequestIsNotedAsSuch) {
    PreparedGame game;
    const auto window = Templates::Instantiate<AppReviewWindowManager>("Main/Component/AppReviewWindowManager");
    // False comes first; after true, a flag left standing would look like a result.
    for (const bool isSecond : {false, true}) {
        window->Initialize(isSecond);
        window->SecondCheck();
        EXPECT_EQ(game.Player().m_isReviewCheckSecond, isSecond);
    }
}

TEST(Photo, AFirstCaptureThatFailsClosesTheWindow) {
    PreparedGame game;
    GoHome(game);
    // With storage closed the capture can't be written. The window must go away by itself and
    // leave the home panel usable, which the tap on Friends shows.
    Storage::Close();
    game.Run("tap @Panel/Photo\nwait 200\nexpect no object UseFrame\ntap @Panel/Friends\nuntil object FriendButton 5");
}

TEST(Photo, TheGameLeavesNoCaptureWhenItEndsDuringAPhoto) {
    PreparedGame game;
    GoHome(game);
    game.Run("tap @Panel/Photo\nuntil object UseFrame");
    // Makes sure that a capture existed, so the empty folder after quitting means something.
    ASSERT_THAT(LoosePictures(), testing::SizeIs(1));
    game.Quit();
    EXPECT_THAT(LoosePictures(), testing::IsEmpty());
}

TEST(Photo, FramesFollowTheSeasons) {
    // The dates sit on the borders of the seasons. 29 February is tried in its last second, and
    // frame 29 is there on 30 October but gone on the 31st.
    const std::pair<DateTime, std::vector<int>> cases[] = {
        {{2027, 1, 15}, {10, 11, 12, 13}},
        {{2028, 2, 29, 23, 59, 59}, {12, 13, 14, 15, 16}},
        {{2027, 4, 3, 12}, {15, 16, 17, 18, 35, 19, 20, 21, 31}},
        {{2027, 7, 1}, {24, 25, 26, 27, 28}},
        {{2027, 10, 30, 12}, {29, 30, 31, 32, 36, 37}},
        {{2027, 10, 31, 12}, {30, 31, 32, 36, 37}},
        {{2027, 12, 1}, {10, 11, 33, 34}},
    };
    for (const auto& [now, seasonal] : cases) {
        // These twelve are offered on all the dates, ahead of the seasonal ones. The order is
        // compared too, which is why 35 stands between 18 and 19.
        std::vector<int> expected = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 38, 39};
        expected.insert(expected.end(), seasonal.begin(), seasonal.end());
        EXPECT_THAT(PhotoFramesAt(now), ElementsAreArray(expected)) << now.ToIso();
    }
}

}  // namespace
}  // namespace fluffin
