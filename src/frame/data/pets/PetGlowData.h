#pragma once

#include <vector>

#include "frame/consts/Pets.h"
#include "frame/consts/ToInt.h"
#include "frame/data/DataTable.h"
#include "frame/data/pets/PriorityChart.h"

namespace fluffin {

/// How one gauge falls. In the growth row, `DownMinute` really is minutes and `DownNum` is a gain.
struct PetGrows {
    static constexpr float kLowBelow = 40;
    static constexpr float kMiddlingBelow = 70;

    int SecondsToFall(float points) const {
        if (points < kLowBelow) return DownMinuteThird;
        return points < kMiddlingBelow ? DownMinuteSecond : DownMinute;
    }

    /// Seconds between two falls at 70 or more, at 40 or more, and below 40.
    int DownMinute = 0;
    int DownMinuteSecond = 0;
    int DownMinuteThird = 0;
    float DownNum = 0;
    /// Minutes that a full gauge rests.
    int FullTimeLimit = 0;
    float DefaultNum = 0;
    float FirstNum = 0;
    /// Seconds until the first fall after a growth step.
    int GrowAfterDownMinute = 0;
    /// The gauge only falls by itself while it is above this.
    float DecreaseNatureLimitNum = 0;
};

/// A stroking window of the day.
struct TimeInfomation {
    int BeginHour = 0;
    int BeginMinute = 0;
    int EndHour = 0;
    int EndMinute = 0;
};

/// The points that a mini game takes from each gauge, once the day's free plays for that gauge are used up.
struct MinigameGrowStatus {
    int HungryAddPoints = 0;
    int HealthAddPoints = 0;
    int PurityAddPoints = 0;
    int HappyAddPoints = 0;
    int HungryAddPointsTimingcount = 0;
    int HealthAddPointsTimingcount = 0;
    int PurityAddPointsTimingcount = 0;
    int HappyyAddPointsTimingcount = 0;
};

struct VirusInfo {
    /// The chance in percent that a maze holds a virus.
    int MazeDropPer = 0;
    int BadSampoNum = 0;
    float BadSampoDecrease = 0;
    int BadZeroGaugeNum = 0;
    float BadZeroGaugeDecrease = 0;
    /// The health that meeting one costs.
    float VirusGetDamage = 0;
};

/// The pace of the pet's gauges and of its growth.
class PetGlowData : public DataTable {
public:
    std::array<PetGrows, ToInt(Consts::eSTATUS::eMAX)> PetGrowSettings{};
    /// What all four care gauges must reach for a growth step, and the points that the step gives.
    float GrowUpNeedPoint = 0;
    float GrowUpPoint = 0;
    /// Minutes for which growth is then blocked.
    int GrowInvalidHourTime = 0;
    std::vector<TimeInfomation> m_Times;
    VirusInfo m_VirusInfo;
    PriorityChart m_PriorityChart;
    /// Minutes between two leads earned by stroking.
    int m_LeadRecoverySpaceMinuteTime = 0;
    MinigameGrowStatus m_MinigameGrowStatus;

private:
    void Read(Lines& lines) override;
    void ReadGrowth(Line line);
    void ReadTimes(Line line);
    void ReadVirus(Lines& lines);
};

}  // namespace fluffin
