#pragma once

#include <deque>
#include <vector>

#include "platform/scene/Ref.h"

namespace fluffin {

class PuzzLoopObject;

/// The rules of a chain of balls on a path. Places are fractions of the path, and speeds are fractions a frame.
/// A segment is a run of linked balls; only the rearmost one is pushed. Subclasses set the pace and feed it.
class BallChain {
public:
    struct Ball {
        int typeNum = 0;
        float position = 0;
        /// To the ball in front of it.
        bool isLinked = false;
        /// What shows it; the rules only carry this along.
        Ref<PuzzLoopObject> view;
        int id = 0;
    };

    virtual ~BallChain() = default;

    /// The head first.
    const std::vector<Ball>& Balls() const { return m_BawlList; }
    float Speed() const { return addNum; }
    bool hasBackLink(int index) const;
    virtual int ColorCount() const = 0;

    /// One frame of a chain that is not empty. Gives the run that a closing gap made vanish, if any.
    std::vector<Ball> Advance();
    /// The rearmost ball has cleared the path's start.
    bool hasRoom() const { return m_BawlList.empty() || m_BawlList.back().position > POINT_SPACE; }
    /// Lets a new ball in at the start.
    virtual void Feed(Ref<PuzzLoopObject> view) = 0;
    void Append(Ball ball);
    /// Squeezes a ball in beside the one at `hit`, on a side where that has a link. Gives the run that vanished.
    std::vector<Ball> Insert(int hit, bool isInFront, int typeNum, Ref<PuzzLoopObject> view);

    /// Moves every ball, whatever its segment.
    void MoveAll(float distance) { MoveRange(0, LastIndex(), distance); }
    Ball TakeHead();
    /// Keeps the speed.
    void Clear();

protected:
    BallChain(float spacing, float speed) : POINT_SPACE(spacing), addNum(speed) {}

    virtual float NextSpeed() const = 0;
    /// How fast a segment is drawn back to a gap with the same colour on both sides.
    virtual float PullSpeed() const = 0;
    /// The speed after such a gap has closed.
    virtual float SpeedAfterImpact(bool isInRearSegment) const = 0;

    /// The speed after one frame of speeding up, or of slowing down to `target`.
    float Faster(float by, float topSpeed) const;
    float Slower(float target, float topSpeed) const;
    /// The index of the foremost ball of the segment that holds `index`.
    int GetMostFrontObject(int index) const;
    int LastIndex() const { return static_cast<int>(m_BawlList.size()) - 1; }

    const float POINT_SPACE;  ///< Between linked balls.

private:
    int IndexOf(int id) const;
    float GapBefore(int index) const { return m_BawlList.at(index - 1).position - m_BawlList.at(index).position; }
    void MoveRange(int first, int last, float distance);
    /// Moves a ball and those linked in front of it.
    void AddFrontNodePositon(int index, float distance) { MoveRange(GetMostFrontObject(index), index, distance); }
    std::vector<Ball> Attract();
    void MakeRoom();
    void Join();
    std::vector<Ball> i_BawlListDestroy(int start);
    void i_AttractionCheck(int behindGap);
    void Remove(int first, int end);

    std::vector<Ball> m_BawlList;
    std::deque<int> m_AttractionObjList;  ///< The ids of balls that are drawn back, one at a time.
    std::deque<int> m_AddObjList;         ///< The ids of inserted balls that still lack room.
    float addNum;                         ///< The speed of the rearmost segment.
    int m_NextId = 0;
};

}  // namespace fluffin
