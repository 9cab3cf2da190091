#pragma once

#include <array>
#include <string_view>

#include "frame/MainResourceManager.h"

namespace fluffin {

/// The scene's objects that hold the maze's sprites.
inline constexpr std::string_view kFloorLayer = "-Floar";
inline constexpr std::string_view kWallLayer = "-Walls";
inline constexpr std::string_view kItemLayer = "-Items";
inline constexpr std::array kFieldLayers = {kFloorLayer, kWallLayer, kItemLayer};

/// A new sprite from a template, in one of those.
inline Ref<Sprite> CreateOnField(std::string_view path, std::string_view layer, Vec2 position) {
    const Ref<Sprite> sprite = MainResourceManager::SpriteResouceLoadAndCreateSprite(path);
    sprite->Owner().SetParent(Object::FindInScene(layer));
    sprite->SetLocalPosition(position);
    return sprite;
}

}  // namespace fluffin
