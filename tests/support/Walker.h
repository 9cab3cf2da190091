#pragma once

#include "drive/Driver.h"
#include "walk/rules/ItemLayout.h"

namespace fluffin {

/// A player who reads the maze on the screen and drags the piece through it.
class Walker {
public:
    explicit Walker(Driver& driver) : m_Driver(driver) {}

    /// What still lies in the present maze.
    static const ItemLayout& Layout();
    /// A way from the start to the goal.
    static Chips RouteToGoal();
    /// The way to the goal that an attentive player takes: past the step item and the gifts, around the virus.
    static Chips RichestRoute();
    /// A way from the start to a chip from which there is no way on.
    static Chips RouteToDeadEnd();

    /// Waits until the piece answers the finger.
    void AwaitMaze();
    /// Drags over these chips, from the one that the piece is on, and lifts the finger.
    void Follow(const Chips& route, int framesPerChip = 3);
    /// Walks every maze that is left by its richest route, and waits for the result's buttons.
    void FinishWalk();
    /// Waits until the result's buttons answer, watching the fishing if there is any.
    void AwaitResult();

private:
    Driver& m_Driver;
};

}  // namespace fluffin
