#pragma once

#include "platform/time/DateTime.h"

namespace fluffin {

/// What is drawn once for a whole walk: the round that holds each rare item, and today's campaigns.
struct ItemStages {
    static constexpr int kNoRound = -1;

    /// Draws the fish's round and looks up the campaigns of that day.
    void SetWeekDayFlagment(DateTime date);
    /// Draws the step item's round.
    void SetSpecialItem();

    int m_FishingPopStageNum = kNoRound;
    int m_StepItemRoundNum = kNoRound;
    /// Twice as many big and mega coins.
    bool m_isCoinPop = false;
    /// A diamond, on the round below.
    bool m_isDaiaPop = false;
    int m_DiamondPopStageNum = 0;
};

}  // namespace fluffin
