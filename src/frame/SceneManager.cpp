/*
 * Fades the screen and fits a fixed design size into it. The Start methods only set up a fade;
 * OnGui then advances it and paints it over the letterboxed area. calcAspect stores that area,
 * which the Calc conversions share, so its latest call decides where both land.
 */
#include "frame/SceneManager.h"

#include <limits>

#include "frame/Controls.h"
#include "frame/MainResourceManager.h"
#include "frame/consts/Screen.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Gui.h"

namespace fluffin {

using Fade = Consts::eFadeState;

SceneManager& SceneManager::GetInstance() {
    return SceneInstance<SceneManager>("SceneManager");
}

void SceneManager::StartFadeIn(float speed, Color color) {
    StartFade(Fade::eFadeIn, speed, color);
}

void SceneManager::StartFadeOut(float speed, Color color) {
    StartFade(Fade::eFadeOut, speed, color);
}

void SceneManager::StartFadeInOut(float speed, Color color) {
    StartFade(Fade::eFadeInOut, speed, color);
}

void SceneManager::StartFade(Fade state, float speed, Color color) {
    m_FadeState = state;
    // A fade that is still running is dropped, and the alpha jumps to the new start.
    m_FadeAlpha = state == Fade::eFadeOut ? 1 : 0;
    m_FadeSpd = speed;
    m_FadeColor = color;
}

// Leaves m_FadeAlpha as it is; FadeAlpha reports 0 in the state eNone, so a covered screen is
// uncovered at once.
void SceneManager::ClearFade() {
    m_FadeSpd = FADE_SPD;
    m_FadeState = Fade::eNone;
}

bool SceneManager::IsFinishFade() const {
    return m_FadeState == Fade::eFinish || m_FadeState == Fade::eNone;
}

void SceneManager::OnGui() {
    AdvanceFade();
    // A finished fade-in still has alpha 1 and goes on being painted until ClearFade or another
    // fade.
    if (FadeAlpha() <= 0) return;
    Gui::SetDepth(std::numeric_limits<int>::min());
    Gui::Fill(m_Area, m_FadeColor.WithAlpha(m_FadeAlpha));
}

void SceneManager::AdvanceFade() {
    if (IsFinishFade()) return;
    const float goal = m_FadeState == Fade::eFadeOut ? 0 : 1;
    m_FadeAlpha = MoveTowards(m_FadeAlpha, goal, m_FadeSpd * Ticks());
    // The exact comparison works because MoveTowards stops at the goal instead of passing it. A
    // fade in and out turns into a plain fade-out here, starting from alpha 1.
    if (m_FadeAlpha == goal) m_FadeState = m_FadeState == Fade::eFadeInOut ? Fade::eFadeOut : Fade::eFinish;
}

Rect SceneManager::calcAspect(float width, float height) {
    const Vec2 screen = Screen::Size();
    // Below 1 the screen is narrower than the design, so the bars go above and below. A 500 by 800
    // design on a 1000 by 2000 screen gives 0.5 / 0.625 = 0.8, hence a viewport of full width and
    // 0.8 height, and an area 1600 pixels high that starts at y 200.
    const float ratio = (screen.x / screen.y) / (width / height);
    const Rect viewport = Rect::Around(Vec2(0.5f), ratio < 1 ? Vec2(1, ratio) : Vec2(1 / ratio, 1));

    m_DesignSize = {width, height};
    m_Area = {viewport.x * screen.x, viewport.y * screen.y, viewport.width * screen.x, viewport.height * screen.y};
    return viewport;
}

void SceneManager::SetCameraRect(Camera& camera, Vec2 designSize) {
    camera.SetViewport(calcAspect(designSize.x, designSize.y));
}

void SceneManager::SetScreenOrientation(Camera& camera, ScreenOrientation orientation, bool portrait, bool portraitDown,
                                        bool left, bool right) {
    Screen::Settings& settings = Screen::CurrentSettings();
    if (orientation == ScreenOrientation::LandscapeLeft || settings.orientation == ScreenOrientation::LandscapeRight) {
        SetCameraRect(camera, {kVirtualSize.y, kVirtualSize.x});
    } else if (orientation == ScreenOrientation::Portrait || orientation == ScreenOrientation::PortraitUpsideDown) {
        SetCameraRect(camera, kVirtualSize);
    }

    settings.allowsPortrait = portrait;
    settings.allowsPortraitUpsideDown = portraitDown;
    settings.allowsLandscapeLeft = left;
    settings.allowsLandscapeRight = right;
    // The requested orientation only picks the letterbox; rotation itself stays automatic within
    // the flags above.
    settings.orientation = ScreenOrientation::AutoRotation;
}

// Positions are scaled and shifted by the area's corner, sizes only scaled.
Rect SceneManager::CalcRect(float x, float y, float width, float height) const {
    return {CalcPosX(x), CalcPosY(y), CalcSizeX(width), CalcSizeY(height)};
}

}  // namespace fluffin
