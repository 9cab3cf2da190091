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
constexpr int kShortestLine = 3;
/// How many of the emptiest columns the next block chooses from.
constexpr int kColumnChoices = 2;

int RandomKind() {
    return Random::Range(0, ExChangeBoard::ITEM_TYPE_MAX);
}

/// The cell whose centre is the next one down and to the left.
int CellBelow(Vec2 point) {
    const glm::ivec2 place = glm::max(point - kFirstCell, 0.f) / ExChangeBoard::BLOCK_SIZE;
    return place.x + kWidth * place.y;
}

}  // namespace

Vec2 ExChangeBoard::CellPosition(int cell) {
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

void ExChangeBoard::CalcFallBlockCreate() {
    if (!m_StanbyBlock) {
        const Vec2 position(CellPosition(ChooseColumn()).x, kWaitingHeight);
        m_StanbyBlock = Block{.kind = RandomKind(), .position = position, .m_isCreateFall = true};
    }
    if (std::ranges::any_of(m_FreeFallBlock, &Block::m_isCreateFall)) return;
    m_FreeFallBlock.push_back(*m_StanbyBlock);
    m_StanbyBlock.reset();
}

int ExChangeBoard::ChooseColumn() const {
    std::array<int, kWidth> heights{};
    for (int cell = 0; cell < kCells; ++cell) heights.at(cell % kWidth) += isTaken(cell);
    std::vector<int> columns = NumbersBelow(kWidth);
    std::ranges::stable_sort(columns, {}, [&](int column) { return heights.at(column); });
    return columns.at(Random::Range(0, kColumnChoices));
}

std::vector<ExChangeBoard::Vanished> ExChangeBoard::BlockFall(float distance) {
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
        if (block.m_isPurPoseFall) lines.push_back(Check(*cell));
    }
    return lines;
}

/// None while it falls on. A block looks no more than two cells up for room, and is lost if that cell is taken too.
std::optional<int> ExChangeBoard::LandingCell(Vec2 position) const {
    const int cell = CellBelow(position);
    if (isTaken(cell)) return cell + (isTaken(cell + kWidth) ? 2 : 1) * kWidth;
    if (position.y <= MOST_LOW_POS) return cell;
    return std::nullopt;
}

std::optional<int> ExChangeBoard::TouchBlock(Vec2 point) const {
    for (int cell = 0; cell < kCells; ++cell) {
        if (isTaken(cell) && Rect::Around(CellPosition(cell), Vec2(BLOCK_SIZE)).Contains(point)) return cell;
    }
    return std::nullopt;
}

void ExChangeBoard::Take(int cell) {
    m_StaticBlocks.at(cell).reset();
    UnderCheck();
}

ExChangeBoard::Vanished ExChangeBoard::Exchange(int cell, int kind) {
    m_StaticBlocks.at(cell) = kind;
    return Check(cell);
}

bool ExChangeBoard::Drop(Vec2 point, int kind) {
    if (point.x < kFirstCell.x || point.x >= CellPosition(kWidth - 1).x || point.y < MOST_LOW_POS) return false;
    const auto isNear = [&](const Block& block) { return glm::distance(block.position, point) <= BLOCK_SIZE; };
    if (std::ranges::any_of(m_FreeFallBlock, isNear)) return false;

    const int nearest = CellBelow(point + BLOCK_SIZE / 2);
    m_FreeFallBlock.push_back({.kind = kind, .position = CellPosition(nearest), .m_isPurPoseFall = true});
    return true;
}

std::optional<int> ExChangeBoard::Overflow() const {
    for (int cell = kDangerRow * kWidth; cell < (kDangerRow + 1) * kWidth; ++cell) {
        if (isTaken(cell)) return cell;
    }
    return std::nullopt;
}

/// A marked cell starts no further line, so an L whose row is found first keeps its column.
ExChangeBoard::Vanished ExChangeBoard::Check(int changed) {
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
    UnderCheck();
    return vanished;
}

/// Marks the line that starts at `first` if it holds the changed block, and otherwise unmarks it.
void ExChangeBoard::MarkLine(int first, int stride, int room, int changed, std::bitset<kCells>& marks) const {
    std::bitset<kCells> line;
    for (int step = 0; step < room && m_StaticBlocks.at(first + step * stride) == m_StaticBlocks.at(first); ++step) {
        line.set(first + step * stride);
    }
    if (line.count() >= kShortestLine) marks = line.test(changed) ? marks | line : marks & ~line;
}

void ExChangeBoard::UnderCheck() {
    for (int cell = kWidth; cell < kCells; ++cell) {
        if (!isTaken(cell) || isTaken(cell - kWidth)) continue;
        m_FreeFallBlock.push_back({.kind = *m_StaticBlocks.at(cell), .position = CellPosition(cell)});
        m_StaticBlocks.at(cell).reset();
    }
}

}  // namespace fluffin
