/*
 * Draws the walls of a `MazeWalls` and the scenery around them. The sprites are created once, in
 * the order of the wall tables, and each round only changes their frames and visibility.
 * `Initialize` must run before the start and goal settings, since those hide single walls that it
 * has just shown or hidden by the table.
 */
#include "walk/field/WallManager.h"

#include "frame/consts/Maze.h"
#include "walk/field/FieldLayers.h"
#include "walk/rules/MazeWalls.h"

namespace fluffin {
namespace {

// The backs are chosen by round from `kFirstBack` on: rounds 0 to 2 take frames 2 to 4, and the
// next frame is already the big wall.
enum SceneryFrame { kGateClosed = 0, kGateOpen = 1, kFirstBack = 2, kBigWall = 5 };

constexpr float kBigWallDepth = -5;
constexpr Vec2 kGateOffset{0, 38};
constexpr Vec2 kTopLeft{Consts::FIRST_POSITION_X, Consts::FIRST_POSITION_Y};

/// `first` is the middle of the top left wall.
std::vector<Ref<Sprite>> CreateWalls(int columns, int rows, Vec2 first, float rotation) {
    std::vector<Ref<Sprite>> walls;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Rows run downwards, hence the minus. Entry row * columns + column matches the index
            // that `ShowWalls` uses in the table.
            walls.push_back(CreateOnField("Main/Prototypes/Wall", kWallLayer, first + Vec2(column, -row) * kChipSize));
            walls.back()->SetRotation(rotation);
        }
    }
    return walls;
}

Ref<Sprite> CreateScenery(int frame) {
    const Ref<Sprite> sprite = MainResourceManager::SpriteResouceLoadAndCreateSprite("Main/Prototypes/MazeSubUI");
    sprite->SetFrame(frame);
    sprite->SetSize(sprite->PictureSize());
    return sprite;
}

void ShowWalls(const std::vector<Ref<Sprite>>& sprites, const std::vector<int>& walls, int round) {
    for (size_t entry = 0; entry < sprites.size(); ++entry) {
        sprites[entry]->SetFrame(round);
        // Anything but 0 is a wall. Setting every entry also brings back walls hidden for the last
        // round's start and goal.
        sprites[entry]->SetVisible(walls.at(entry) != 0);
    }
}

}  // namespace

void WallManager::CreateSprites() {
    m_WallHorizonChipsList =
        CreateWalls(Consts::MAP_WIDTH, Consts::MAP_WALL_HEIGHT, kTopLeft + Vec2(kChipSize / 2, 0), 0);
    // Upright walls are the same picture turned by 90 degrees, with their middle half a chip below
    // the corner.
    m_WallPerpenChipsList =
        CreateWalls(Consts::MAP_WALL_WIDTH, Consts::MAP_HEIGHT, kTopLeft - Vec2(0, kChipSize / 2), 90);
    m_Back = CreateScenery(kFirstBack);
    m_Gate = CreateScenery(kGateClosed);
    m_Gate->SetDepth(m_Back->Depth() - 1);
    m_BigWall = CreateScenery(kBigWall);
    m_BigWall->SetDepth(kBigWallDepth);
    // Aligns the upper edge with half the virtual height: for heights of 100 and 40, the middle
    // lies at 30 and the edge at 50.
    m_BigWall->SetY((kVirtualSize.y - m_BigWall->Size().y) / 2);
}

void WallManager::Initialize(const MazeWalls& walls, int round) {
    // `m_Back` stands for the whole set, as all sprites are made together.
    if (!m_Back) CreateSprites();
    WallActivateSwitch(true);
    ShowWalls(m_WallHorizonChipsList, walls.m_TopWall, round);
    ShowWalls(m_WallPerpenChipsList, walls.m_LeftWall, round);
    m_Back->SetFrame(kFirstBack + round);
    m_Gate->SetFrame(kGateClosed);
}

void WallManager::SetStartPositionSetting(int chip) {
    // A chip's lower wall is the top wall of the chip below, so that chip's number is the entry.
    m_WallHorizonChipsList.at(ChipBeyond(chip, Side::eLower))->SetVisible(false);
}

void WallManager::SetGoalPositionSetting(int chip) {
    const Ref<Sprite> wall = m_WallHorizonChipsList.at(chip);
    wall->SetVisible(false);
    // The hidden wall still supplies the position for the gate.
    m_Gate->SetPosition(wall->Position() + kGateOffset);
}

void WallManager::OpenGate() {
    m_Gate->SetFrame(kGateOpen);
}

void WallManager::WallActivateSwitch(bool isActive) {
    if (!m_Back) return;
    // Active and visible are separate settings, so switching the walls off and on does not decide
    // which of them the round shows.
    for (const Ref<Sprite>& wall : m_WallHorizonChipsList) wall->SetActive(isActive);
    for (const Ref<Sprite>& wall : m_WallPerpenChipsList) wall->SetActive(isActive);
    for (const Ref<Sprite>& scenery : {m_Back, m_Gate, m_BigWall}) scenery->SetActive(isActive);
}

}  // namespace fluffin
