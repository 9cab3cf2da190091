/*
 * Drives the help windows by finger, wheel and script and checks what they show, where they stop
 * and when they report that they are done. Each test starts a driver on one window's scene. The
 * guide needs an owner: GuideOwner moves it on every update and counts its closing buttons, so a
 * test must hand it the guide before the driver goes on. The hint book and the help tips are asked
 * through isEnd instead.
 */
#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "frame/help/GameHint.h"
#include "frame/help/GreatGuideWindow.h"
#include "frame/help/HelpTipsManager.h"
#include "frame/player/Lessons.h"
#include "texts/Text.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

/// Plays the part of the guide's owner.
class GuideOwner : public Component {
public:
    Ref<GreatGuideWindow> m_Guide;
    int m_Closes = 0;

private:
    void OnUpdate() override {
        m_Guide->MoveWindow();
        // The back button is asked first, and the other one only if it says no, so one update adds
        // at most one close.
        if (m_Guide->TouchBackButton() || m_Guide->TouchButton()) ++m_Closes;
    }
};

class HelpWindowsTest : public testing::TestWithParam<const char*> {
protected:
    static Driver::Options Showing(const std::string& window) {
        return {.settings = {.language = GetParam(), .scene = "Main/Component/" + window}};
    }

    static bool Shows(const Driver& driver, TextKey key) {
        return std::ranges::any_of(driver.Visible(), [&](const Driver::Seen& seen) { return seen.text == Text(key); });
    }
};

TEST_P(HelpWindowsTest, TheEventsGuideFollowsTheFingerBetweenItsEnds) {
    Driver driver(Showing("GreatGuideWindow"));
    const Ref<GuideOwner> owner = Object::Create("Owner")->Add<GuideOwner>();
    owner->m_Guide = driver.Find<GreatGuideWindow>();
    const Ref<Sprite> page = driver.FindObject("Page")->sprite;

    driver.Tap({-202, 362});
    EXPECT_EQ(owner->m_Closes, 0) << "the back button is not offered yet";
    // Pulling down at the top, even with a turn of 30 back up on the way, must leave the page
    // resting at 400.
    driver.Drag(5, {{0, 0}, {0, -200}, {0, -170}});
    driver.Drag(5, {{0, 0}, {0, -200}});
    EXPECT_FLOAT_EQ(page->Position().y, 400);
    driver.TourShot("events-guide");
    driver.Drag(5, {{0, 0}, {0, 30}});
    EXPECT_NEAR(page->Position().y, 430, 0.01);

    // Three pulls of 700 make 2100 units, more than the page has left, so it stops with its bottom
    // edge on -400.
    for (int i = 0; i < 3; ++i) driver.Drag(5, {{200, -350}, {200, 350}});
    EXPECT_NEAR(page->WorldRect().Bottom(), -400, 0.01);
    EXPECT_TRUE(Shows(driver, TID_GUIDE_WINDOW_034));
    driver.TourShot("events-guide-end");
    driver.TapObject("Close");
    EXPECT_EQ(owner->m_Closes, 1);
    GreatGuideWindow::BackButtonEnable();
    driver.Tap({-202, 362});
    EXPECT_EQ(owner->m_Closes, 2);
}

TEST_P(HelpWindowsTest, TheHintBookTurnsByArrowAndSwipeAndStopsAtItsCovers) {
    Driver driver(Showing("GameHint"));
    const Ref<GameHint> book = driver.Find<GameHint>();
    book->Intialize(Lessons::HOMEMENU_TUTORIAL);
    book->SetGameHintWindowOpenAction();
    driver.Wait(10);
    EXPECT_FALSE(driver.FindObject("Previous"));
    driver.TourShot("hint-book");

    const auto swipe = [&](float length) {
        driver.Drag(4, {{0, 0}, {length, 0}});
        driver.Wait(12);
    };
    // A swipe to the right has no page to go back to and 90 to the left is too short, while 110
    // turns the page. The second 110 meets the last page, where the Next arrow is gone.
    swipe(150);
    swipe(-90);
    EXPECT_TRUE(Shows(driver, TID_GAMEHINT_001));
    swipe(-110);
    swipe(-110);
    EXPECT_TRUE(Shows(driver, TID_GAMEHINT_002));
    EXPECT_FALSE(driver.FindObject("Next"));
    driver.TapObject("Previous");
    driver.Wait(12);
    EXPECT_TRUE(Shows(driver, TID_GAMEHINT_001));

    book->Intialize(Lessons::OSAMPO_TUTORIAL);
    driver.TapObject("Next");
    driver.Wait(12);
    EXPECT_TRUE(Shows(driver, TID_GAMEHINT_004));
    driver.TourShot("hint-book-walk");
    driver.TapObject("Close");
    driver.Until([&] { return book->isEnd(); }, 10);
    EXPECT_FALSE(driver.FindObject("Field"));
}

TEST_P(HelpWindowsTest, TheHelpTipsAreJapaneseAndADragChoosesNoTopic) {
    Driver driver(Showing("HelpTipsManager"));
    // The entry is first shown to be out of sight, so it is the drag that brings it up. The tap
    // after it needs the list to be still open, which it would not be if the drag had chosen a
    // topic.
    driver.Run(R"(
        wait 30
        tap "基本ルール"
        wait 30
        tour help-topics
        expect no text "新しいペットを買うには"
        drag 20 0 -300 0 300
        wait 60
        tap "新しいペットを買うには"
        wait 30
        expect text "ホテルでお留守番"
        tour help-text
        tap @Close
        wait 30
        expect no text "ホテルでお留守番"
        tap @Close
        wait 30
        tap "ゲームセンターの詳しい内容"
        wait 30
        tap "メモリー"
        wait 30
        expect text "カードを2枚ずつ"
    )");
    // The script ends two levels deep, so three closes are due: the text, its list of topics and
    // the first list. isEnd may turn true only after the last.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(driver.Find<HelpTipsManager>()->isEnd());
        driver.Run("tap @Close\nwait 30");
    }
    EXPECT_TRUE(driver.Find<HelpTipsManager>()->isEnd());
}

TEST(HelpWindows, TheWheelScrollsAListAsADragDoes) {
    Driver driver({.settings = {.language = "ja", .scene = "Main/Component/HelpTipsManager"}});
    driver.Run(R"(
        wait 30
        tap "基本ルール"
        wait 30
        expect no text "新しいペットを買うには"
        wheel 0.5
        wheel 4.5
        tap "新しいペットを買うには"
        wait 30
        expect text "ホテルでお留守番"
    )");
}

TEST(HelpWindows, TheWheelScrollsAPageByAboutALineBetweenItsEnds) {
    Driver driver({.settings = {.language = "en", .scene = "Main/Component/GreatGuideWindow"}});
    const Ref<GuideOwner> owner = Object::Create("Owner")->Add<GuideOwner>();
    owner->m_Guide = driver.Find<GreatGuideWindow>();
    const Ref<Sprite> page = driver.FindObject("Page")->sprite;
    const float top = page->Position().y;
    driver.Wheel(-1);
    EXPECT_EQ(page->Position().y, top) << "it is at its top already";
    driver.Wheel(2);
    // Two notches divided by two give one line, which holds only if they do not reach the page's
    // end. The half notch back then leaves 1.5 lines.
    const float line = (page->Position().y - top) / 2;
    EXPECT_GT(line, 30);
    EXPECT_LT(line, 120);
    driver.Wheel(-0.5f);
    EXPECT_NEAR(page->Position().y, top + 1.5f * line, 0.01) << "a touchpad scrolls by fractions";
    driver.Wheel(1000);
    EXPECT_NEAR(page->WorldRect().Bottom(), -400, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpWindowsTest, testing::Values("en", "ja"));

}  // namespace
}  // namespace fluffin
