#include "actiongames/exchange/ExChangeBoard.h"

#include <algorithm>

#include "minigames/frame/pieces/Lots.h"

namespace fluffin {
namespace {

constexpr int kWidth = ExChangeBoard::BLOCK_WIDTH;
constexpr Vec2 kFirstCell{-192, ExChangeBoard::MOST_LOW_POS};
constexpr int kStartingRows = 2;
constexpr int kDangerRow = 8;
constexpr float kWaitingHeight = 298;
constexpr float kAboveScreen = 460;
constexpr int kShortestLine = 3;
/// How many of the emptiest columns the next block chooses from.
constexpr int kColumnChoices = 2;

int RandomKind() {
    return Random::Range(0, ExChangeBoard::ITEM_TYPE_MAX);
}

/// The cell whose centre is the next one down and to the left.
int i_GetPosition2Index(Vec2 point) {
    const glm::ivec2 place = glm::max(point - kFirstCell, 0.f) / ExChangeBoard::BLOCK_SIZE;
    return place.x + kWidth * place.y;
}

/// Between the centres of the outer columns, and no lower than those of the bottom row.
bool i_CheckInFieldFly(Vec2 point) {
    return kFirstCell.x <= point.x && point.x < -kFirstCell.x && kFirstCell.y <= point.y;
}

}  // namespace

Vec2 ExChangeBoard::i_GetIndexPosition(int cell) {
    return kFirstCell + BLOCK_SIZE * Vec2(cell % kWidth, cell / kWidth);
}

void ExChangeBoard::FillStartingRows() {
    for (int cell = 0; cell < kStartingRows * kWidth; ++cell) {
        int kind = RandomKind();
        while (cell % kWidth >= 2 && m_StaticBlocks.at(cell - 1) == kind && m_StaticBlocks.at(cell - 2) == kind) {
            kind = RandomKind();
        }
        m_StaticBlocks.at(cell) = kind;
    }
}

void ExChangeBoard::i_CalcFallBlockCreate() {
    if (!m_StanbyBlock) m_StanbyBlock = NextBlock(kWaitingHeight);
    if (std::ranges::any_of(m_FreeFallBlock, &Block::m_isCreateFall)) return;
    m_FreeFallBlock.push_back(*m_StanbyBlock);
    m_StanbyBlock.reset();
}

void ExChangeBoard::i_CreateFallBlock() {
    m_FreeFallBlock.push_back(NextBlock(kAboveScreen));
}

ExChangeBoard::Block ExChangeBoard::NextBlock(float height) const {
    const Vec2 position(i_GetIndexPosition(ChooseColumn()).x, height);
    return {.kind = RandomKind(), .position = position, .m_isCreateFall = true};
}

int ExChangeBoard::ChooseColumn() const {
    std::array<int, kWidth> heights{};
    for (int cell = 0; cell < kCells; ++cell) heights.at(cell % kWidth) += isTaken(cell);
    std::vector<int> columns = NumbersBelow(kWidth);
    std::ranges::stable_sort(columns, {}, [&](int column) { return heights.at(column); });
    return columns.at(Random::Range(0, kColumnChoices));
}

std::vector<ExChangeBoard::Vanished> ExChangeBoard::i_BlockFall(float distance) {
    std::vector<Vanished> lines;
    // The block after one that leaves the list rests for this frame.
    for (size_t index = 0; index < m_FreeFallBlock.size(); ++index) {
        m_FreeFallBlock.at(index).position.y -= distance;
        const Block block = m_FreeFallBlock.at(index);
        const std::optional<int> cell = LandingCell(block.position);
        if (!cell) continue;

        m_FreeFallBlock.erase(m_FreeFallBlock.begin() + index);
        if (*cell >= kCells || isTaken(*cell)) continue;
        m_StaticBlocks.at(*cell) = block.kind;
        if (block.m_isPurPoseFall) lines.push_back(i_Check(cell));
    }
    return lines;
}

/// None while it falls on. A block looks no more than two cells up for room, and is lost if that cell is taken too.
std::optional<int> ExChangeBoard::LandingCell(Vec2 position) const {
    const int cell = i_GetPosition2Index(position);
    if (isTaken(cell)) return cell + (isTaken(cell + kWidth) ? 2 : 1) * kWidth;
    if (position.y <= MOST_LOW_POS) return cell;
    return std::nullopt;
}

std::optional<int> ExChangeBoard::TouchBlock(Vec2 point) const {
    for (int cell = 0; cell < kCells; ++cell) {
        if (isTaken(cell) && Rect::Around(i_GetIndexPosition(cell), Vec2(BLOCK_SIZE)).Contains(point)) return cell;
    }
    return std::nullopt;
}

void ExChangeBoard::Take(int cell) {
    m_StaticBlocks.at(cell).reset();
    i_UnderCheck();
}

ExChangeBoard::Vanished ExChangeBoard::Exchange(int cell, int kind) {
    m_StaticBlocks.at(cell) = kind;
    return i_Check(cell);
}

bool ExChangeBoard::Drop(Vec2 point, int kind) {
    if (!i_CheckInFieldFly(point)) return false;
    const auto isNear = [&](const Block& block) { return glm::distance(block.position, point) <= BLOCK_SIZE; };
    if (std::ranges::any_of(m_FreeFallBlock, isNear)) return false;

    const int nearest = i_GetPosition2Index(point + BLOCK_SIZE / 2);
    m_FreeFallBlock.push_back({.kind = kind, .position = i_GetIndexPosition(nearest), .m_isPurPoseFall = true});
    return true;
}

std::optional<int> ExChangeBoard::Overflow() const {
    for (int cell = kDangerRow * kWidth; cell < (kDangerRow + 1) * kWidth; ++cell) {
        if (isTaken(cell)) return cell;
    }
    return std::nullopt;
}

/// A marked cell starts no further line, so an L whose row is found first keeps its column.
ExChangeBoard::Vanished ExChangeBoard::i_Check(std::optional<int> changed) {
    std::bitset<kCells> marks;
    for (int cell = 0; cell < kCells; ++cell) {
        if (!isTaken(cell) || marks.test(cell)) continue;
        MarkLine(cell, kWidth, BLOCK_HEIGHT - cell / kWidth, changed, marks);
        MarkLine(cell, 1, kWidth - cell % kWidth, changed, marks);
    }

    Vanished vanished;
    for (int cell = 0; cell < kCells; ++cell) {
        if (!marks.test(cell)) continue;
        m_StaticBlocks.at(cell).reset();
        vanished.push_back(cell);
    }
    i_UnderCheck();
    return vanished;
}

/// Marks the line that starts at `first` if it holds the changed block, and otherwise unmarks it.
void ExChangeBoard::MarkLine(int first, int stride, int room, std::optional<int> changed,
                             std::bitset<kCells>& marks) const {
    std::bitset<kCells> line;
    for (int step = 0; step < room && m_StaticBlocks.at(first + step * stride) == m_StaticBlocks.at(first); ++step) {
        line.set(first + step * stride);
    }
    if (line.count() >= kShortestLine) marks = !changed || line.test(*changed) ? marks | line : marks & ~line;
}

void ExChangeBoard::i_UnderCheck() {
    for (int cell = kWidth; cell < kCells; ++cell) {
        const std::optional<int> kind = m_StaticBlocks.at(cell);
        if (!kind || isTaken(cell - kWidth)) continue;
        m_FreeFallBlock.push_back({.kind = *kind, .position = i_GetIndexPosition(cell)});
        m_StaticBlocks.at(cell).reset();
    }
}

}  // namespace fluffin
