/*
 * Builds the sprites of the title and animates them as the caller asks. The constructor makes four
 * root objects and looks up the loading texts and the START caption beneath two of them; the
 * destructor destroys those roots. START stays hidden until it is shown by request, and leaving
 * the title means calling FadeAway frame after frame until it returns true.
 */
#include "main/states/TitleScreen.h"

#include "frame/Controls.h"
#include "frame/ConvenienceVliable.h"
#include "frame/MainResourceManager.h"
#include "frame/NativePlugin.h"
#include "online/backend/MyMobileBackEnd.h"

namespace fluffin {
namespace {

enum LanguageFrame { kJapaneseFrame, kEnglishFrame };
enum SeasonFrame { kChristmasFrame, kNewYearFrame };

constexpr Vec2 kStartButtonPosition{0, -300};
constexpr float kPushScale = 1.2f;
constexpr float kPushGrowSeconds = 1.f / 6;
constexpr float kPushShrinkSeconds = 1.f / 12;

constexpr float kCornerTextScale = 0.8f;
constexpr float kCornerTextDepth = -300;
constexpr float kTicksPerDot = 20;

constexpr float kZoomPerFrame = 1.2f;
constexpr float kPictureFadeTicks = 10;
constexpr float kButtonFadeTicks = 15;
constexpr float kCaptionFadeTicks = 20;

/// `corner` is one of the pivots.
Ref<TextSprite> CreateCornerText(Vec2 corner) {
    const Ref<TextSprite> text = MainResourceManager::TextResouceLoadAndCreateSprite("Main/Prototypes/Text");
    text->SetPivot(corner);
    // The pivot and the position come from the same corner, so the text sits in that corner of the
    // screen and extends inwards, whatever its length.
    text->SetPosition((corner - Pivot::kCenter) * kVirtualSize);
    text->SetScale(kCornerTextScale);
    text->SetDepth(kCornerTextDepth);
    return text;
}

// Works from the current alpha, so it has to be applied once a frame; from 1, a fade of 10 ticks
// loses a tenth per tick.
float FadedAlpha(Ref<Sprite> sprite, float fadeTicks) {
    return sprite->Alpha() - Ticks() / fadeTicks;
}

}  // namespace

TitleScreen::TitleScreen() {
    CreatePicture();
    CreateStartButton();
    m_VersionInfo = CreateCornerText(Pivot::kTopRight);
    m_VersionInfo->SetText(fmt::format("Version:{}", NativePlugin::GetVersionName()));
    m_MyIDInfo = CreateCornerText(Pivot::kTopLeft);
    // Needs m_MyIDInfo, so it comes after the text is created.
    ShowFriendID();
}

TitleScreen::~TitleScreen() {
    m_TitleBack.Destroy();
    m_TitleTouchButton.Destroy();
    m_VersionInfo.Destroy();
    m_MyIDInfo.Destroy();
}

void TitleScreen::CreatePicture() {
    m_TitleBack = MainResourceManager::SpriteResouceLoadAndCreateSprite("Main/Prototypes/TitleBack");
    m_TitleBack->SetFrame(isLanguageJP() ? kJapaneseFrame : kEnglishFrame);

    const Object& parts = m_TitleBack->Owner();
    m_LoadingText0 = parts.Find("LoadingText0")->Get<Sprite>();
    m_LoadingText1 = parts.Find("LoadingText1")->Get<TextSprite>();

    const ConvenienceVliable& seasons = ConvenienceVliable::GetInstance();
    const Ref<Sprite> decoration = parts.Find("TitleFrame")->Get<Sprite>();
    decoration->SetVisible(seasons.isNowChristmas() || seasons.isNowNewYear());
    // Christmas wins if both seasons apply. Outside both, the frame is set on a hidden sprite.
    decoration->SetFrame(seasons.isNowChristmas() ? kChristmasFrame : kNewYearFrame);
}

void TitleScreen::CreateStartButton() {
    m_TitleTouchButton = MainResourceManager::SpriteResouceLoadAndCreateSprite("Main/Prototypes/TouchStart");
    m_TitleTouchButton->SetPosition(kStartButtonPosition);
    m_TitleTouchButton->SetVisible(false);
    m_TouchStartText = m_TitleTouchButton->Owner().Find("TouchStartText")->Get<TextSprite>();

    // The size is read before any push, so Shrink leads back to the true size even when a push
    // interrupts another.
    const Vec2 size = m_TitleTouchButton->Size();
    ActionSet& actions = m_TitleTouchButton->Actions();
    actions.Add("Grow", Action::SizeTo(size * kPushScale, kPushGrowSeconds, Ease::BackOut));
    actions.Add("Shrink", Action::SizeTo(size, kPushShrinkSeconds));
    // Looks up the two actions by name, so they must have been added first. The whole push takes
    // 1/6 + 1/12 = 1/4 second.
    actions.Add("PushAnim", Action::Sequence({actions["Grow"], actions["Shrink"]}));
}

void TitleScreen::ShowFriendID() {
    m_MyIDInfo->SetText("MyID:" + MyMobileBackEnd::ShownFriendID());
}

void TitleScreen::ShowWaitingDots(float ticksWaited) {
    // Wraps at 3, one dot more every 20 ticks: 50 ticks give 2.5 and three dots, 70 give 3.5,
    // wrapped to 0.5, and one dot again.
    const float dots = Repeat(ticksWaited / kTicksPerDot, 3);
    m_LoadingText1->SetText(dots <= 1 ? "・" : dots <= 2 ? "・・" : "・・・");
}

void TitleScreen::HideLoadingTexts() {
    m_LoadingText0->SetVisible(false);
    m_LoadingText1->SetVisible(false);
}

bool TitleScreen::TouchStartButton() {
    // The press only starts the sound and the animation; the result comes from TintButton.
    if (isPressedOver(m_TitleTouchButton)) {
        PlaySe("TITLE_TOUCH");
        m_TitleTouchButton->Actions().Run("PushAnim");
    }
    return TintButton(m_TitleTouchButton, kSilent);
}

bool TitleScreen::FadeAway() {
    // The zoom compounds, since each call enlarges the size left by the last: 1.2, 1.44, 1.728 and
    // so on.
    m_TitleBack->SetSize(m_TitleBack->Size() * kZoomPerFrame);
    m_TitleBack->SetAlphaWithChildren(FadedAlpha(m_TitleBack, kPictureFadeTicks));
    m_TitleTouchButton->SetAlpha(FadedAlpha(m_TitleTouchButton, kButtonFadeTicks));
    m_TouchStartText->SetAlpha(FadedAlpha(m_TouchStartText, kCaptionFadeTicks));
    // The picture has the shortest fade, and its alpha alone decides the result.
    return m_TitleBack->Alpha() <= 0;
}

}  // namespace fluffin
