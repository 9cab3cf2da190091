#pragma once

namespace fluffin {

/// The steps that the scripted actions share; each adds its own after `eRunning`.
struct ActionStep {
    enum : int { eNone = 0, eStart = 1, eRunning = 5 };
};

/// The steps of the pet's own life. Their order matters: the later ones are harder to interrupt.
struct IdleStep {
    enum Id : int {
        eChoose = 0,

        eStrollTurn = 14,
        eStroll = 15,
        eStrollGreet = 16,
        eStrollResume = 17,
        eStrollRest = 25,

        eDoorTurn = 20,
        eDoorWalk = 21,
        eDoorFacePlayer = 22,
        eAskForWalk = 23,

        eTalkTurn = 26,
        eTalkWalk = 27,
        eTalkFacePlayer = 28,
        eTalk = 29,

        eToyTurn = 30,
        eToyWalk = 31,
        eToyFacePlayer = 32,
        eToyPlay = 33,
        eToyDone = 34,

        eShowOffTurn = 35,
        eShowOffWalk = 36,
        eShowOffFacePlayer = 37,
        eShowOff = 38,

        eCalledLookBack = 46,
        eCalledFarTurn = 40,
        eCalledNearTurn = 41,
        eCalledFarRun = 42,
        eCalledNearRun = 43,
        eCalledStop = 440,
        eCalledStartCircling = 441,
        eCalledFacePlayer = 44,
        eWaitForPlayer = 45,

        // A wider way home, past a waypoint. The pet does not choose it by itself.
        eSwoopTurn = 47,
        eSwoopOut = 48,
        eSwoopBend = 49,
        eSwoopHome = 500,

        eTrickTurn = 50,
        eTrickRun = 51,
        eTrickFacePlayer = 54,
        eTrickStart = 56,
        eTrick = 55,

        eTurnToBeStroked = 100,
    };
};

/// The steps of a turn on the spot.
enum class TurnStep {
    eStart = 0,
    eStartHalfTurn = 5,
    eSwing = 10,
    eWaitTurnIn = 14,
    eWaitTurnOut = 15,
    eShuffle = 20,
    eSettle = 40,
    eTurned = 60,
    eLookedBack = 100,
};

/// The steps of the pet's play with the floor toy.
enum class ToyPlayStep {
    eNone = 0,
    eStart = 1,
    eFinish = 5,
    eBiteIn = 10,
    eBite = 11,
    eDiscPickUp = 15,
    eDiscStartWalk = 18,
    eDiscWalk = 19,
    eDiscPutDown = 20,
    eBallIn = 30,
    eBall = 31,
};

}  // namespace fluffin
