/*
 * Holds the screen's size in pixels and converts between pixels and virtual units by one scale for
 * both axes.
 */
#include "platform/graphics/Screen.h"

#include "platform/graphics/Texture.h"
#include "platform/host/Display.h"

namespace fluffin::Screen {
namespace {

Vec2 size = kVirtualSize;

// The smaller ratio fits the whole virtual screen: 1080 by 1920 pixels give min(2.25, 2.4) = 2.25,
// and a viewport 0.9375 of the height.
float PixelsPerUnit() {
    return std::min(size.x / kVirtualSize.x, size.y / kVirtualSize.y);
}

}  // namespace

Vec2 Size() {
    return size;
}

Rect VirtualViewport() {
    return Rect::Around(Vec2(0.5f), kVirtualSize * PixelsPerUnit() / size);
}

Vec2 ToVirtual(Vec2 pixels) {
    return (pixels - size / 2.f) / PixelsPerUnit();
}

Vec2 FromVirtual(Vec2 position) {
    return position * PixelsPerUnit() + size / 2.f;
}

Settings& CurrentSettings() {
    static Settings settings;
    return settings;
}

std::string CapturePng() {
    return Display::Get().Capture().EncodePng();
}

void SetSize(Vec2 pixels) {
    size = pixels;
}

}  // namespace fluffin::Screen
