#pragma once

#include "home/care/StateCare.h"

namespace fluffin {

enum class eROOM_TYPE;

/// A care screen in a room of its own, on which the item is dropped on the pet, who then acts it out.
class StateHandOver : public StateCare {
public:
    void Exit() override;

protected:
    StateHandOver(const Kind& kind, eROOM_TYPE room) : StateCare(kind), m_Room(room) {}

    /// The pet's scripted action: its first frame, each further one, and what follows it.
    virtual void StartAction() = 0;
    virtual void ContinueAction() = 0;
    virtual void FinishAction() = 0;
    /// One frame in which the pet is neither offered anything nor stroked.
    virtual void Rest();
    /// Called at each drop.
    virtual void EndStroke();

    bool ExecOffer() override;
    bool ExecUse() override;
    static void ShowHappiness();

private:
    void ShowRoom() override;
    void Drop();

    const eROOM_TYPE m_Room;
};

}  // namespace fluffin
