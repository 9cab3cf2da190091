/*
 * Moves a chain of balls along a path, squeezes new ones in and removes runs of one colour. One
 * list holds the balls from head to rear, and isLinked splits it into segments. Advance pushes the
 * rear segment, then draws one segment back, makes room for one inserted ball and links segments
 * that meet. Remove opens the gaps and also takes the ids of lost balls out of both queues, so
 * IndexOf can find what they name.
 */
#include "actiongames/rolling/BallChain.h"

#include <algorithm>

#include "platform/core/Math.h"

namespace fluffin {
namespace {

constexpr int FIT_IN_FRAME = 10;  // Frames that an inserted ball takes to make room.
constexpr int kShortestRun = 3;
constexpr float kSpeedKeptWhenSlowing = 0.95f;

}  // namespace

bool BallChain::hasBackLink(int index) const {
    return index < LastIndex() && m_BawlList.at(index + 1).isLinked;
}

std::vector<BallChain::Ball> BallChain::Advance() {
    AddFrontNodePositon(LastIndex(), addNum);
    // The new speed moves the chain from the next frame on, unless Attract replaces it after an
    // impact.
    addNum = NextSpeed();
    std::vector<Ball> vanished = Attract();
    MakeRoom();
    Join();
    return vanished;
}

void BallChain::Append(Ball ball) {
    ball.id = m_NextId++;
    m_BawlList.push_back(ball);
}

std::vector<BallChain::Ball> BallChain::Insert(int hit, bool isInFront, int typeNum, Ref<PuzzLoopObject> view) {
    const int index = isInFront ? hit : hit + 1;
    // Between fully spaced neighbours the new ball starts on top of the one in front and a full
    // spacing ahead of the one behind, so MakeRoom has to push forwards only.
    const float position = m_BawlList.at(hit).position + (isInFront ? POINT_SPACE : 0);
    m_BawlList.insert(m_BawlList.begin() + index, {typeNum, position, true, view, m_NextId});
    m_AddObjList.push_back(m_NextId++);
    return i_BawlListDestroy(index);
}

BallChain::Ball BallChain::TakeHead() {
    const Ball head = m_BawlList.at(0);
    Remove(0, 1);
    return head;
}

void BallChain::Clear() {
    Remove(0, LastIndex() + 1);
}

float BallChain::Faster(float by, float topSpeed) const {
    return Clamp(addNum + by, -topSpeed, topSpeed);
}

float BallChain::Slower(float target, float topSpeed) const {
    return Clamp(addNum * kSpeedKeptWhenSlowing, target, topSpeed);
}

// Relies on ball 0 being unlinked, or the walk would leave the list; Remove sees to that when the
// head goes.
int BallChain::GetMostFrontObject(int index) const {
    while (m_BawlList.at(index).isLinked) --index;
    return index;
}

int BallChain::IndexOf(int id) const {
    return std::ranges::find(m_BawlList, id, &Ball::id) - m_BawlList.begin();
}

void BallChain::MoveRange(int first, int last, float distance) {
    for (int index = first; index <= last; ++index) m_BawlList.at(index).position += distance;
}

std::vector<BallChain::Ball> BallChain::Attract() {
    if (m_AttractionObjList.empty()) return {};

    const int index = IndexOf(m_AttractionObjList.front());
    // Join links a closed gap at the end of a frame, so the impact, and the run it may complete,
    // are dealt with here one call later.
    if (!hasBackLink(index)) {
        AddFrontNodePositon(index, -PullSpeed());
        return {};
    }
    addNum = SpeedAfterImpact(GetMostFrontObject(LastIndex()) <= index);
    m_AttractionObjList.pop_front();
    return i_BawlListDestroy(index);
}

void BallChain::MakeRoom() {
    if (m_AddObjList.empty()) return;

    const int index = IndexOf(m_AddObjList.front());
    // An inserted ball that has lost its link has a gap in front of it already and just leaves the
    // queue.
    if (m_BawlList.at(index).isLinked) {
        const float lack = POINT_SPACE - GapBefore(index);
        if (lack > 0) return AddFrontNodePositon(index - 1, POINT_SPACE / FIT_IN_FRAME);
        // Here lack is zero or negative, so this takes back what the last step overshot.
        AddFrontNodePositon(index - 1, lack);
    }
    m_AddObjList.pop_front();
}

void BallChain::Join() {
    for (int index = 1; index <= LastIndex(); ++index) {
        Ball& ball = m_BawlList.at(index);
        if (ball.isLinked || GapBefore(index) > POINT_SPACE) continue;
        // The pushed segment may now touch the one ahead of it. That gap has already been passed
        // in this loop, so it is joined in the next frame.
        AddFrontNodePositon(index - 1, POINT_SPACE - GapBefore(index));
        ball.isLinked = true;
    }
}

std::vector<BallChain::Ball> BallChain::i_BawlListDestroy(int start) {
    const auto isAlike = [&](int index) { return m_BawlList.at(index).typeNum == m_BawlList.at(start).typeNum; };
    int first = start;
    int last = start;
    while (m_BawlList.at(first).isLinked && isAlike(first - 1)) --first;
    while (hasBackLink(last) && isAlike(last + 1)) ++last;
    // The run was counted across links alone, so balls of the same colour beyond a gap do not help
    // to reach three.
    if (last - first + 1 < kShortestRun) return {};

    std::vector<Ball> run(m_BawlList.begin() + first, m_BawlList.begin() + last + 1);
    Remove(first, last + 1);
    // After the removal, first is the ball behind the gap: with 4 to 6 gone, the old ball 7 is now
    // 4.
    i_AttractionCheck(first);
    return run;
}

void BallChain::i_AttractionCheck(int behindGap) {
    if (behindGap == 0 || behindGap > LastIndex()) return;
    const Ball& beforeGap = m_BawlList.at(behindGap - 1);
    if (beforeGap.typeNum == m_BawlList.at(behindGap).typeNum) m_AttractionObjList.push_back(beforeGap.id);
}

void BallChain::Remove(int first, int end) {
    for (int index = first; index < end; ++index) {
        std::erase(m_AttractionObjList, m_BawlList.at(index).id);
        std::erase(m_AddObjList, m_BawlList.at(index).id);
    }
    const auto behind = m_BawlList.erase(m_BawlList.begin() + first, m_BawlList.begin() + end);
    if (behind != m_BawlList.end()) behind->isLinked = false;
}

}  // namespace fluffin
