/*
 * Runs a round on a TileStack, which holds the rules, while this class holds the sprites, the
 * selection and the score. StartPlay deals the tiles and starts the drop; once all have landed,
 * Play handles the buttons and touches until time runs out or fewer than two tiles are free.
 * m_PaiObjsList and the stack's tiles share their indices, so both must keep the same order. After
 * a removal or a shuffle, ShowTiles has to run to bring the pictures, the tints and the shuffle
 * button up to date.
 */
#include "minigames/stacked/StackedTileGame.h"

#include <algorithm>

#include "frame/Controls.h"
#include "frame/consts/Screen.h"
#include "minigames/frame/pieces/SwellAndFade.h"

namespace fluffin {
namespace {

constexpr int kPointsPerPair = 20;
constexpr int kPointsPerSecond = 10;

// Higher levels get lower depths, two apart, which leaves room for the cursor: on a level 1 tile
// at -2 it takes -3, ahead of that tile and still behind level 2 at -4.
constexpr float kDepthPerLevel = -2;
constexpr float kVanishDepth = -12;
constexpr float START_DELETE_ALPHA = 0.5f;
constexpr float DELETE_SIZE_RATE = 1.075f;
constexpr float DELETE_ANIMATION_SPEED = 20;
constexpr SwellAndFade::Look kVanish{START_DELETE_ALPHA, DELETE_SIZE_RATE, DELETE_ANIMATION_SPEED};

constexpr float SHUFFLE_START_HEIGHT = 800;
constexpr float SHUFFLE_ACT_SPEED = 10;
constexpr float kDropDelayPerLevel = 15;

constexpr int kShuffleFrame = 75;
constexpr int kShuffleBlinkFrame = 76;
constexpr float SHUFFLE_BUTTON_ANIM_SPEED = 5;
constexpr float kBlinkCycle = 60;
/// The dark tint alone would make the idle button the boldest thing on the table.
constexpr float kIdleButtonAlpha = 0.5f;

constexpr float kDebugSortPitch = 70;

}  // namespace

StackedTileGame::StackedTileGame(eMiniGameIDs id, const TileSet& set)
    : MiniGameBase(id, {.countdownBelow = ePlay + 1, .firstStep = eDropping}), m_Set(set), m_Stack(set, {}) {}

int StackedTileGame::ShownScore() const {
    return kPointsPerPair * m_deleteCount;
}

void StackedTileGame::i_CheatPaiDelete() {
    if (const auto pair = m_Stack.FindFreePair()) RemovePair(pair->first, pair->second);
}

void StackedTileGame::DebugSortPosition() {
    for (int index = 0; index < std::ssize(m_PaiObjsList); ++index) {
        const Ref<Sprite> sprite = m_PaiObjsList.at(index);
        if (sprite) sprite->SetPosition({kDebugSortPitch * m_Stack.Tiles().at(index).type, 0});
    }
}

void StackedTileGame::Bind(Fields& fields) {
    MiniGameBase::Bind(fields);
    BIND(m_BaseObj, m_ObjRoot, m_Cursor, m_ShuffleButton, isEasyMode);
}

void StackedTileGame::StartPlay() {
    m_deleteCount = 0;
    // A stage that can't be read becomes an empty one. The drop then ends at once, Play finds no
    // free tiles, and FinishPlay reports a game over without a score.
    m_Stack = TileStack(m_Set, LoadHonkonDate(m_Set, Random::Range(1, m_Set.stageCount + 1)).value_or(Stage()));
    DestroyAll(m_PaiObjsList);
    for (const TileStack::Tile& tile : m_Stack.Tiles()) {
        // Sprites are added in the order of the stack's tiles, which is what makes the shared
        // indices valid.
        m_PaiObjsList.emplace_back(Spawn(m_BaseObj, m_ObjRoot))->SetDepth(kDepthPerLevel * tile.place.level);
    }
    i_SetShuffleActions();
}

void StackedTileGame::ExecStep() {
    if (Sequence == ePlay) {
        Play();
        return;
    }
    m_ProductCnt += Ticks();
    if (ShuffleAction(m_ProductCnt)) GoTo(ePlay);
}

MiniGameBase::Outcome StackedTileGame::FinishPlay() {
    const bool isStageFaulty = m_Stack.Tiles().empty();
    if (isStageFaulty) return {.state = eFinishState::eGAMEOVER};

    // For example, 30 pairs and 12 seconds left give 600 + 120 = 720.
    const int score = ShownScore() + kPointsPerSecond * SecondsLeft();
    if (isTimeUp()) return {score, eFinishState::eTIME_OUT};
    return {score, m_Stack.isEmpty() ? eFinishState::eGreat : eFinishState::eGAMEOVER, m_Stack.isEmpty()};
}

void StackedTileGame::i_SetShuffleActions() {
    i_CursorSwitch(std::nullopt);
    ShowTiles();
    // Tick 0 lifts the tiles off their resting places immediately, before the first step of the
    // drop runs.
    ShuffleAction(0);
    GoTo(eDropping);
}

bool StackedTileGame::ShuffleAction(float ticks) {
    bool haveLanded = true;
    for (int index = 0; index < std::ssize(m_PaiObjsList); ++index) {
        const auto& [place, type, isRemoved] = m_Stack.Tiles().at(index);
        // A removed tile has no sprite any more, so it must be skipped before the list is
        // dereferenced.
        if (isRemoved) continue;
        // Each level starts 15 ticks after the one below: a tile on level 2 waits until tick 30
        // and lands at tick 40.
        const float progress = (ticks - kDropDelayPerLevel * place.level) / SHUFFLE_ACT_SPEED;
        m_PaiObjsList.at(index)->SetPosition(place.home + Vec2(0, Lerp(SHUFFLE_START_HEIGHT, 0, progress)));
        haveLanded &= progress >= 1;
    }
    return haveLanded;
}

void StackedTileGame::Play() {
    // The last frame's touch still counts.
    if (isTimeUp() || m_Stack.FreeTiles().size() < 2) GoTo(eResult);

    if (TouchStopButton()) {
        GoTo(ePause);
    } else if (TouchShuffleButton()) {
        m_Stack.Shuffle();
        i_SetShuffleActions();
    } else if (Input::isReleased()) {
        Touch();
    }
}

bool StackedTileGame::TouchShuffleButton() {
    if (!isShuffle) return false;
    float& count = m_ShuffleButtonAnimationCount;
    // At 5 per tick, the cycle of 60 lasts 12 ticks, with each frame shown for half of it.
    count = Repeat(count + Ticks() * SHUFFLE_BUTTON_ANIM_SPEED, kBlinkCycle);
    m_ShuffleButton->SetFrame(count < kBlinkCycle / 2 ? kShuffleFrame : kShuffleBlinkFrame);
    return TintButton(m_ShuffleButton, m_Set.shuffleSound);
}

void StackedTileGame::Touch() {
    const std::vector<int>& free = m_Stack.FreeTiles();
    // Only free tiles are tested, so a touch can't select a covered one. If several lie under the
    // pointer, the lowest index wins.
    const auto hit = std::ranges::find_if(free, [&](int tile) { return isPointerOver(m_PaiObjsList.at(tile)); });
    if (hit == free.end()) return;

    if (m_touchNumber && m_Stack.isCheckDelete(*m_touchNumber, *hit)) {
        RemovePair(*m_touchNumber, *hit);
    } else {
        PlaySe("CARD_OPEN");
        // Touching the selected tile again clears the selection, while a tile with another picture
        // takes it over.
        i_CursorSwitch(m_touchNumber == *hit ? std::nullopt : std::optional(*hit));
    }
}

void StackedTileGame::i_CursorSwitch(std::optional<int> tile) {
    m_touchNumber = tile;
    m_Cursor->SetVisible(tile.has_value());
    if (!tile) return;
    m_Cursor->SetPosition(m_PaiObjsList.at(*tile)->Position());
    m_Cursor->SetDepth(m_PaiObjsList.at(*tile)->Depth() - 1);
}

void StackedTileGame::RemovePair(int first, int second) {
    PlaySe("TRUE");
    for (const int tile : {first, second}) {
        // Emptying the entry makes later passes skip this tile, while its sprite stays on the
        // table for the vanishing animation.
        const Ref<Sprite> sprite = std::exchange(m_PaiObjsList.at(tile), nullptr);
        sprite->SetDepth(kVanishDepth);
        sprite->Owner().Add<SwellAndFade>(kVanish);
    }
    // The stack must be updated before ShowTiles, which reads the free tiles and looks for a
    // remaining pair.
    m_Stack.Remove(first, second);
    ++m_deleteCount;
    i_CursorSwitch(std::nullopt);
    ShowTiles();
}

void StackedTileGame::ShowTiles() {
    for (int index = 0; index < std::ssize(m_PaiObjsList); ++index) {
        const Ref<Sprite> sprite = m_PaiObjsList.at(index);
        if (!sprite) continue;
        // The binary search relies on TileStack listing its free tiles in ascending order of
        // index.
        const bool isDimmed = isEasyMode && !std::ranges::binary_search(m_Stack.FreeTiles(), index);
        sprite->SetFrame(m_Set.PAI_TYPE_BASE + m_Stack.Tiles().at(index).type);
        sprite->SetTint(isDimmed ? Consts::DONT_TOUCH_COLOR : Consts::DEFAULT_COLOR);
    }
    // An empty table has no free pair either, so it is excluded to keep the button from lighting
    // up after a win.
    isShuffle = !m_Stack.isEmpty() && !m_Stack.FindFreePair();
    m_ShuffleButton->SetTint(isShuffle ? Consts::DEFAULT_COLOR : Consts::DONT_TOUCH_COLOR);
    m_ShuffleButton->SetAlphaWithChildren(isShuffle ? 1 : kIdleButtonAlpha);
}

}  // namespace fluffin
