/*
 * Drives sprites, actions, paths, text and input through the frame loop and checks the state after
 * a known number of frames. Objects are made from short descriptions by Make, while input is
 * queued through InputFeed and takes effect only when a frame is stepped. The numbers rest on 60
 * frames a second and on a view 480 units wide with its origin in the centre.
 */
#include <gmock/gmock.h>

#include "platform/HostFixture.h"
#include "platform/graphics/Texture.h"
#include "platform/input/InputFeed.h"
#include "platform/input/Keyboard.h"
#include "platform/sprites/CanvasButton.h"
#include "platform/sprites/Spline.h"

namespace fluffin {
namespace {

using SpriteTest = HostFixture;
using InputTest = HostFixture;

TEST_F(SpriteTest, ChildrenFollowThroughSizeZeroAndBack) {
    const Ref<Object> root = Make("size: [200, 100]\nat: [50, 0]\nchildren: {Button: {size: [20, 10], at: [40, 30]}}");
    const Ref<Sprite> frame = root->Get<Sprite>();
    const Ref<Sprite> button = root->Find("Button")->Get<Sprite>();
    // Half the frame's size halves the button's offset and size: 50 + 40 / 2 = 70, 0 + 30 / 2 =
    // 15, and 20 by 10 becomes 10 by 5.
    frame->SetSize({100, 50});
    EXPECT_EQ(button->WorldRect(), Rect::Around({70, 15}, {10, 5}));

    // At size zero no ratio to the old size is left, so the button must come back from what it was
    // laid out with; the size set meanwhile counts as its size in the full frame.
    frame->SetSize({0, 0});
    EXPECT_FALSE(button->Contains({50, 0}));
    button->SetSize({40, 40});
    frame->SetSize({200, 100});
    EXPECT_EQ(button->WorldRect(), Rect::Around({90, 30}, {40, 40}));

    frame->SetRotation(90);
    // Leaving the parent keeps the place in the world: the offset (40, 30) turned by 90 degrees is
    // (-30, 40), and with the frame at (50, 0) that gives (20, 40).
    button->SetParent(nullptr);
    EXPECT_NEAR(glm::distance(button->Position(), Vec2(20, 40)), 0, 1e-4);
    EXPECT_EQ(button->Rotation(), 90);
}

TEST_F(SpriteTest, ActionsStartFromTheCurrentValueAndLandExactly) {
    const Ref<Sprite> sprite = Make("size: [10, 10]")->Get<Sprite>();
    ActionSet actions(sprite);
    actions.Add("GO", Action::Sequence({Action::MoveTo({100, 0}, 0.5f, Ease::BackOut), Action::FadeOut(0.5f)}));
    actions.Run("GO");
    EXPECT_TRUE(actions.isRunning("GO"));
    Step(20);
    EXPECT_GT(sprite->Position().x, 100);
    // The fade begins at frame 30, so it starts from this 0.5 and is halfway, at 0.25, after 20 +
    // 25 = 45 frames.
    sprite->SetAlpha(0.5f);
    Step(25);
    EXPECT_EQ(sprite->Position(), Vec2(100, 0));
    EXPECT_NEAR(sprite->Alpha(), 0.25f, 1e-4);
    Step(15);
    EXPECT_EQ(sprite->Alpha(), 0);
    EXPECT_FALSE(actions.isRunning("GO"));
}

TEST_F(SpriteTest, APathFractionIsArcLength) {
    // Both handles lie at the start, so the curve's own parameter is far from even.
    const Ref<Spline> path = Make("components: {Spline: {points: [[0, 0], [0, 0], [0, 0], [300, 0]]}}")->Get<Spline>();
    const Ref<PathFollower> follower = Object::Create("Star")->Add<PathFollower>();
    // A quarter of the second gives a quarter of the length, 75, where the curve's parameter would
    // give 300 * 0.25^3, about 4.7.
    follower->Run(path, 1);
    Step(15);
    EXPECT_NEAR(follower->Owner().Position().x, 75, 0.01);
    follower->SetDuration(0.5f);
    Step(23);
    EXPECT_FALSE(follower->isRunning());
    EXPECT_EQ(follower->Owner().Position().x, 300);
}

TEST_F(SpriteTest, TextStaysInItsBox) {
    for (const char* wrap : {"false", "true"}) {
        const Ref<TextSprite> label =
            Make(fmt::format("{{fontSize: 24, box: [120, 60], wrap: {}}}", wrap))->Get<TextSprite>();
        for (const char* text :
             {"A rather long line about a very good dog", "とてもよいこのワンちゃんのながいおはなし♪", "a\nb\nc\nd"}) {
            label->SetText(text);
            EXPECT_LE(label->WorldRect().width, 120.01f) << text;
            EXPECT_LE(label->WorldRect().height, 60.01f) << text;
            EXPECT_LT(label->Shrink(), 1);
        }
        label->SetText("Hi");
        EXPECT_EQ(label->Shrink(), 1);
    }
}

TEST_F(SpriteTest, DrawsByDepthInsideTheClippingArea) {
    Templates::Instantiate("Widgets/StandardCameras");
    Make(R"(
children:
  Red: {picture: Common/White, size: [100, 100], tint: "#ff0000", depth: -1, layer: 9}
  Blue: {picture: Common/White, size: [200, 200], tint: "#0000ff"}
  Area: {size: [50, 200], clipLayer: 9}
  Hidden: {size: [1, 1], visible: false, depth: -2, children: {Black: {picture: Common/White, size: 400, tint: black}}})");
    const Image image = Image::Decode(Screen::CapturePng());
    const auto colorAt = [&](int x, int y) {
        const uint8_t* pixel = &image.pixels.at(((400 - y) * 480 + 240 + x) * 4);
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    };
    EXPECT_EQ(colorAt(0, 40), 0xff0000);
    // This point is inside Red, which reaches to 50, but outside Area, which reaches to 25, so
    // Blue shows.
    EXPECT_EQ(colorAt(40, 0), 0x0000ff);
    EXPECT_EQ(colorAt(0, 150), 0xfff6e5);
}

/// "P", "H" and "R" for pressed, held and released, over the next frames.
std::string PointerOver(int frames) {
    std::string states;
    for (int i = 0; i < frames; ++i) {
        FrameLoop::Step();
        states += fmt::format("[{}{}{}]", Input::isPressed() ? "P" : "", Input::isHeld() ? "H" : "",
                              Input::isReleased() ? "R" : "");
    }
    return states;
}

TEST_F(InputTest, ATapWithinOneFrameStillHasBothEdges) {
    for (const Vec2 position : {Vec2(1, 2), Vec2(3, 4)}) {
        InputFeed::Down(0, position);
        InputFeed::Up(0);
    }
    EXPECT_EQ(PointerOver(5), "[PH][R][PH][R][]");
    EXPECT_EQ(Input::Position(), Vec2(3, 4));
}

TEST_F(InputTest, TheBarsTakeNoPressAndStopADrag) {
    InputFeed::Down(0, {300, 0});
    InputFeed::Move(0, {0, 0});
    InputFeed::Up(0);
    EXPECT_EQ(PointerOver(2), "[][]");
    InputFeed::Down(0, {0, 0});
    // The view ends at x = 240, so the drag is held at that edge without being released.
    InputFeed::Move(0, {300, 10});
    EXPECT_EQ(PointerOver(2), "[PH][H]");
    EXPECT_EQ(Input::Position(), Vec2(240, 10));
}

TEST_F(InputTest, ACanvasButtonSwallowsTheTouchThatClosesIt) {
    const Ref<Object> ad = Make("{size: [100, 100], layer: canvas, components: {CanvasButton: {}}}");
    ad->Get<CanvasButton>()->onClick.AddListener([&] { ad->SetActive(false); });
    InputFeed::Down(0, {0, 0});
    EXPECT_EQ(PointerOver(1), "[]");
    InputFeed::Up(0);
    // The release stays hidden from Input too, although the click has switched the button's object
    // off.
    EXPECT_EQ(PointerOver(2), "[][]");
    EXPECT_FALSE(ad->isActive());
}

TEST_F(InputTest, TheKeyboardIsDoneOnlyAfterItsLastChangeWasSeen) {
    const std::shared_ptr<Keyboard> keyboard = Keyboard::Open("ぽ");
    keyboard->Type("ちこ");
    keyboard->Backspace();
    InputFeed::Down(0, {0, 0});
    EXPECT_EQ(PointerOver(1), "[PH]");
    EXPECT_FALSE(keyboard->isDone());
    // The touch ends the typing, but one more frame passes before isDone says so, so a caller that
    // polls each frame still sees the last text.
    Step();
    EXPECT_TRUE(keyboard->isDone());
    EXPECT_EQ(keyboard->Text(), "ぽち");
}

}  // namespace
}  // namespace fluffin
