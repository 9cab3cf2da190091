/*
 * Plays the worked example of the documentation in a running game, once per language. The test
 * creates the window itself, finds its caption and picture, taps OK, waits until the window
 * reports its end, and only then destroys it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AddingExample.h"
#include "frame/MainResourceManager.h"
#include "home/care/TreatWindow.h"
#include "platform/core/Resources.h"
#include "support/PreparedGame.h"

namespace fluffin {
namespace {

// The parameter is a language code and the caption expected in that language.
class WorkedExample : public testing::TestWithParam<std::pair<const char*, const char*>> {};
INSTANTIATE_TEST_SUITE_P(Languages, WorkedExample,
                         testing::Values(std::pair("en", "Treat time"), std::pair("ja", "おやつの時間")));

// The window of docs/adding.md as the page gives it, opened and closed at home as its owning state would.
TEST_P(WorkedExample, OpensWithItsCaptionPictureAndButtonAndEndsOnOk) {
    const auto& [language, caption] = GetParam();
    // The example's own resources must be known before the window is created from them.
    Resources::AddRoot(kExampleResources);
    PreparedGame game({.options = {.settings = {.language = language}}});
    game.Enter();
    Ref<TreatWindow> window = MainResourceManager::CreateComponent<TreatWindow>("Main/Component/TreatWindow");
    game.Wait(6);
    ASSERT_TRUE(game.FindText(caption));
    const auto treat = game.FindObject("Frame/Treat");
    ASSERT_TRUE(treat);
    EXPECT_EQ(treat->rect.Size(), Vec2(128, 128));
    game.TourShot("worked-example");

    game.TapText("OK");
    // The tap only asks for the end, which takes some frames, so the window is destroyed after it
    // reports that it is done.
    game.Until([&] { return window->isEnd(); });
    window.Destroy();
    game.Wait();
    EXPECT_FALSE(game.FindText(caption));
    EXPECT_THAT(game.TakeSounds(), testing::Contains("TOUCH_YES"));
}

}  // namespace
}  // namespace fluffin
