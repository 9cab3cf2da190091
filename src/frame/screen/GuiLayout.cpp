#include "frame/screen/GuiLayout.h"

#include "frame/SceneManager.h"

namespace fluffin {
namespace {

/// Ads are made for a screen of so many pixels.
constexpr Vec2 kAdScreenSize{720, 1280};
constexpr float kLargestAdRate = 2;

Vec2 AdsSizeRate() {
    return glm::clamp(Screen::Size() / kAdScreenSize, 1.f, kLargestAdRate);
}

}  // namespace

Rect GuiLayout::CalcRectCenter(Vec2 offset, Vec2 size) {
    const SceneManager& screen = SceneManager::GetInstance();
    const auto toPixels = [&](Vec2 units) { return Vec2(screen.CalcSizeX(units.x), screen.CalcSizeY(units.y)); };
    // A letterbox is always centred, so its centre is the screen's.
    return Rect::Around(Screen::Size() / 2.f + toPixels(offset), toPixels(size));
}

Gui::Style GuiLayout::GetLabelStyle(float fontSize, Vec2 anchor, Color color) {
    return {.fontSize = SceneManager::GetInstance().CalcSizeY(fontSize), .color = color, .anchor = anchor};
}

float GuiLayout::CalcScreenMaxHeightRate() {
    return (kVirtualSize.x / kVirtualSize.y) / (Screen::Size().x / Screen::Size().y);
}

float GuiLayout::GetAdsSizeRate_X() {
    return AdsSizeRate().x;
}

float GuiLayout::GetAdsSizeRate_Y() {
    return AdsSizeRate().y;
}

}  // namespace fluffin
