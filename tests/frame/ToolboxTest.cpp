// The frame's general-purpose parts that no screen uses at present.

#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "frame/SceneManager.h"
#include "frame/consts/Screen.h"
#include "frame/editing/EditerPolygonEdit.h"
#include "frame/editing/EditorPolygonCreator.h"
#include "frame/labels/SpriteDynamicFont.h"
#include "frame/save/Save.h"
#include "frame/save/SaveText.h"
#include "frame/save/UserIDGenerator.h"
#include "frame/screen/GuiLayout.h"
#include "frame/screen/OrientationLock.h"
#include "frame/ui/buttons/ButtonAndText.h"
#include "frame/utility/ExceptionQV.h"
#include "frame/utility/SceneSingleton.h"
#include "platform/files/Storage.h"
#include "platform/physics/Collider.h"
#include "talk/TalkTable.h"
#include "talk/TextBody.h"
#include "texts/TextKey.h"
#include "texts/TextLoaderTID.h"

namespace fluffin {
namespace {

// Each test gets a fixture of its own and so starts a new game. The screen of 1080 by 2700 is the
// one that the numbers of the first test are worked out from.
class Toolbox : public testing::Test {
protected:
    Driver game{{.settings{.language = "en", .screenSize = {1080, 2700}, .scene = "Widgets/Dim"}}};
};

// The width decides the scale here: 1080 / 480 = 2.25. The centre is then 540 + 100 * 2.25 = 765
// across and 2700 / 2 = 1350 down, the size is 40 * 2.25 = 90 by 80 * 2.25 = 180, and a font of 20
// becomes 45.
TEST_F(Toolbox, GuiSizesFollowTheLetterbox) {
    SceneManager::GetInstance().calcAspect(480, 800);
    const Rect rect = GuiLayout::CalcRectCenter({100, 0}, {40, 80});
    EXPECT_NEAR(glm::distance(rect.Centre(), Vec2(765, 1350)), 0, 0.01);
    EXPECT_NEAR(glm::distance(rect.Size(), Vec2(90, 180)), 0, 0.01);
    EXPECT_FLOAT_EQ(GuiLayout::GetLabelStyle(20, {0, 0}).fontSize, 45);
    // At that scale the 800 units of height cover 1800 pixels, and 2700 / 1800 = 1.5.
    EXPECT_FLOAT_EQ(GuiLayout::CalcScreenMaxHeightRate(), 1.5f);
    EXPECT_EQ(Vec2(GuiLayout::GetAdsSizeRate_X(), GuiLayout::GetAdsSizeRate_Y()), Vec2(1.5f, 2));
}

TEST_F(Toolbox, ALockedUprightScreenCannotTurnSideways) {
    // A reference to the live settings, so the checks below see what the lock changes.
    Screen::Settings& settings = Screen::CurrentSettings();
    settings.allowsLandscapeLeft = true;
    OrientationLock lock;
    lock.LockScreenOrientation();
    EXPECT_TRUE(settings.allowsPortrait && !settings.allowsLandscapeLeft);
    lock.UnLockScreenOrientation();
    // Unlocking brings back what was allowed before the lock, rather than allowing every
    // direction: the left was switched on above, the right was not.
    EXPECT_TRUE(settings.allowsLandscapeLeft && !settings.allowsLandscapeRight);
}

TEST_F(Toolbox, ASceneSingletonIsFoundBeforeItIsMadeAndNeverComesBack) {
    struct Placed : SceneSingleton<Placed> {};
    struct Missing : SceneSingleton<Missing> {};
    // It sits on a child, so a search among the root objects alone would miss it.
    const Ref<Placed> placed = Object::Create("Child", Object::Create("Parent"))->Add<Placed>();
    EXPECT_EQ(Placed::Instance(), placed);
    // Nothing placed this one, so asking for it makes an object named after the type.
    EXPECT_EQ(Missing::Instance()->Owner().Name(), "(singleton) Missing");

    Missing::Instance()->Destroy();
    game.Wait();
    // Once destroyed, it is answered with null instead of a second object, so callers must be
    // ready for that.
    EXPECT_FALSE(Missing::Instance());
}

TEST_F(Toolbox, ALabelKnowsItsPlaceInAScaledParent) {
    const Ref<Object> parent = Object::Create("Parent");
    parent->SetPosition(Vec2(100, 0));
    parent->SetScale(Vec3(2));
    SpriteDynamicFont label("Mochi", {140, 20});
    // The label keeps its place in the world when it gets a parent. Its local centre therefore
    // becomes (140 - 100) / 2 = 20 and 20 / 2 = 10.
    label.SetParent(parent);
    label.SetAlpha(0.5f);
    // Alpha is held in whole steps of 255: 0.5 * 255 = 127.5 is cut to 127.
    EXPECT_FLOAT_EQ(label.GetAlpha(), 127 / 255.f);

    const Ref<BRXDynamicFont> font = game.Find<BRXDynamicFont>();
    EXPECT_NEAR(glm::distance(font->GetRect(true).Centre(), Vec2(20, 10)), 0, 0.01);
    EXPECT_NEAR(font->GetRect(true).width, font->GetRect(false).width / 2, 0.01);
    EXPECT_EQ(font->toWorld({20, 10}), Vec2(140, 20));

    label.Destroy();
    EXPECT_FALSE(game.FindText("Mochi"));
    // The label outlives the object it drew with, and calls on it must then do nothing.
    EXPECT_NO_THROW(label.SetVisivle(true));
}

TEST_F(Toolbox, ASeparateCaptionDarkensWithItsButton) {
    const Ref<TextSprite> caption = Templates::Instantiate<TextSprite>("Widgets/Label");
    // The caption is not a child of the button, so its tint has to be carried over in Update(),
    // which the test calls after each move of the finger.
    ButtonAndText button(Templates::Instantiate<Sprite>("Widgets/Button"), caption);
    game.Down({0, 0});
    button.Update();
    EXPECT_EQ(caption->Tint(), Consts::TOUCH_COLOR);
    // The finger slides off without being lifted, and that alone must end the darkening.
    game.Move({0, 200});
    button.Update();
    EXPECT_EQ(caption->Tint(), Consts::DEFAULT_COLOR);
}

TEST_F(Toolbox, APolygonIsMadeOnceAndEditedThroughItsCorners) {
    const Ref<EditorPolygonCreator> creator = Object::Create("Creator")->Add<EditorPolygonCreator>();
    // One corner makes no polygon, so the count is raised to three, as the editor shows below.
    creator->m_VertexCount = 1;
    creator->m_Radius = 50;
    creator->m_Create = true;
    creator->OnValidate();
    // The second call must not make another collider, although nothing here resets m_Create.
    creator->OnValidate();
    ASSERT_EQ(game.All<PolygonCollider>().size(), 1u);

    const Ref<PolygonCollider> collider = game.Find<PolygonCollider>();
    const Ref<EditerPolygonEdit> editor = collider->Owner().Add<EditerPolygonEdit>();
    ASSERT_EQ(editor->m_Vertexs.size(), 3u);
    // Corners are kept in the object's own units, so the last one is turned into world units
    // before it is compared with the radius of 50.
    EXPECT_NEAR(collider->Owner().ToWorld({editor->m_Vertexs.back(), 0}).y, 50, 0.01);
    editor->m_Vertexs.back() = {0, 1};
    // A changed corner reaches the collider only through this call.
    editor->OnValidate();
    EXPECT_EQ(collider->Points().back(), Vec2(0, 1));
}

TEST_F(Toolbox, IdsGoOnWhereTheSavedOnesEnded) {
    // Both generators start alike, so the later one can only answer with 100001003 if it has read
    // the saved count.
    UserIDGenerator earlier, later;
    EXPECT_EQ(earlier.NewID(), 100001002);
    Save::GetInstance().WriteTimeDifference(earlier);
    Save::GetInstance().LoadTimeDifference(later);
    EXPECT_EQ(later.NewID(), 100001003);
}

TEST_F(Toolbox, TextFilesKeepTheirContentsAndABrokenOneIsSetAside) {
    struct Note : ISaveAble {
        void FirstGameInit() override { text = "new"; }
        Xml::Record ToXml() const override { return {{"Text", text}}; }
        void FromXml(const Xml::Record& fields) override { text = fields.at("Text"); }
        std::string text;
    } written, read;
    // Angle brackets and an ampersand mean something in XML and must be escaped, and the kana must
    // survive as UTF-8.
    written.text = "<もち> & co";
    SaveText::WriteXml("Note.xml", written);
    SaveText::ReadXml("Note.xml", read);
    EXPECT_EQ(read.text, written.text);

    for (const char* line : {"one", "two"}) SaveText::AppendLine("Diary.txt", line);
    EXPECT_EQ(SaveText::Read("Diary.txt"), "one\ntwo\n");
    // The diary is no XML. The record is reset through FirstGameInit(), which replaces the text
    // read before, and the bytes are kept under another name.
    SaveText::ReadXml("Diary.txt", read);
    EXPECT_EQ(read.text, "new");
    EXPECT_EQ(Storage::Read("SaveData/Diary.txt.damaged"), "one\ntwo\n");
}

TEST_F(Toolbox, ASwallowedErrorIsStillLogged) {
    EXPECT_THROW(throw ExceptionQV("no clip"), std::runtime_error);
    EXPECT_THAT(Log::Recent(), testing::Contains(testing::HasSubstr("no clip")));
}

TEST_F(Toolbox, SpareTextTablesAnswerEveryRequest) {
    TextBody body;
    EXPECT_EQ(body.GetRandomText(0), kNoText);
    // The first line says how many rows follow. Only two are read, so "d" is found at 1, 1 and
    // nothing at 2, 0.
    body.Parse("2\na,b\nc,d\nunread,row");
    EXPECT_EQ(body.GetIndexText(1, 1), "d");
    EXPECT_EQ(body.GetIndexText(2, 0), kNoText);
    // Three rows are promised and one is there, which is refused rather than filled up.
    EXPECT_THROW(body.Parse("3\na,b"), std::runtime_error);
    EXPECT_EQ(TextLoaderTID()[GID_CONNECT_LOGIN_WINDOW_008], "***");
}

}  // namespace
}  // namespace fluffin
