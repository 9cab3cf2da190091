/*
 * Moves the care gauges up and down and keeps the time at which each is next due to fall. Changes
 * to these gauges from items, mini games, decay and neglect pass through AddPoints, which holds
 * the range, notes the times and lifts the growth block on a loss. TryDecay takes one due step;
 * i_TimeCount calls it each frame and i_ReturnTimeSet repeats it for the time away. Illness is
 * worked out from the gauges by SickUpdate, while i_BadCheck turns long neglect into lost health.
 */
#include "frame/Controls.h"
#include "pet/record/PetRecord.h"

namespace fluffin {
namespace {

constexpr int kDecayStepsPerFrame = 4;
constexpr int kMostStepsWhileAway = 200;
constexpr float kLowestWhileAway = 10;

// The wait depends on the points, so a gauge must have its new value before its next step is
// scheduled.
DateTime NextDecay(const PetGrows& row, float points, DateTime base) {
    return base.AddSeconds(row.SecondsToFall(points));
}

/// One decimal and no leading zero: "82.5", ".5".
std::string OneDecimal(float value) {
    // Rounds before splitting, so a carry comes out right: 82.46 gives 825 tenths and "82.5", and
    // 0.97 gives 10 tenths and "1.0".
    const long tenths = std::lround(value * 10);
    return tenths < 10 ? fmt::format(".{}", tenths) : fmt::format("{}.{}", tenths / 10, tenths % 10);
}

}  // namespace

// Each of these rows ties one gauge to its own fields, so that the code below serves all four. A
// field from another gauge would compile and mix up their timers.
const PetRecord::CareGauge PetRecord::kHappiness = {eSTATUS::eHAPPY,
                                                    &PetRecord::fHappyPoint,
                                                    &PetRecord::HappyDownTime,
                                                    &PetRecord::LastHappyUpTime,
                                                    &PetRecord::LastHappyBadTime,
                                                    &PetRecord::m_GrowAfterSpecialHappysDownTime};
const PetRecord::CareGauge PetRecord::kFullness = {eSTATUS::eHUNGRY,
                                                   &PetRecord::fHangryPoint,
                                                   &PetRecord::HungryDownTime,
                                                   &PetRecord::LastHungryUpTime,
                                                   &PetRecord::LastHungryBadTime,
                                                   &PetRecord::m_GrowAfterSpecialHangryDownTime};
const PetRecord::CareGauge PetRecord::kHealth = {eSTATUS::eHEALTH,
                                                 &PetRecord::fHealthPoint,
                                                 &PetRecord::HealthDownTime,
                                                 &PetRecord::LastHealthUpTime,
                                                 &PetRecord::LastHealthBadTime,
                                                 &PetRecord::m_GrowAfterSpecialHealthDownTime};
const PetRecord::CareGauge PetRecord::kCleanliness = {eSTATUS::ePURITY,
                                                      &PetRecord::fPurityPoint,
                                                      &PetRecord::PurityDownTime,
                                                      &PetRecord::LastPurityUpTime,
                                                      &PetRecord::LastPurityBadTime,
                                                      &PetRecord::m_GrowAfterSpecialPurityDownTime};
const std::array<const PetRecord::CareGauge*, 4> PetRecord::kCareGauges = {&kHappiness, &kFullness, &kHealth,
                                                                           &kCleanliness};

void PetRecord::AddPoints(const CareGauge& gauge, float num) {
    const DateTime now = Clock::Now();
    float& points = this->*gauge.points;
    const float before = points;
    points = std::clamp(before + num, 0.0f, kFullGauge);

    // Only the moment of becoming full sets a new due time. With a FullTimeLimit of 30, going from
    // 95 to 100 puts the next fall 30 minutes plus the normal wait away; feeding a full pet adds
    // nothing, and a gain that stops short of 100 leaves the timer as it was.
    if (before != kFullGauge && points == kFullGauge) {
        ScheduleDecay(gauge, now.AddMinutes(GrowthRow(gauge.status).FullTimeLimit));
    }
    // A gauge already at 0 keeps its earlier time, so further losses do not restart the count in
    // i_BadCheck.
    if (before > 0 && points == 0) this->*gauge.lastBad = now;
    if (num > 0) this->*gauge.lastUp = now;
    if (num < 0) i_GrowAfterSpecialInvalid();
}

void PetRecord::AddEffects(const GaugeEffect& effect) {
    AddHappyPoint(effect.m_AddHappy);
    AddHangryPoint(effect.m_AddHungry);
    AddPurityPoint(effect.m_AddPurity);
    AddHealthPoint(effect.m_AddHealth);
}

// Changes the points only; reaching 100 here does not move the pet to its next stage, which
// happens in Grow.
void PetRecord::AddGrowPoint(float num) {
    fGrowPoint = std::clamp(fGrowPoint + num, 0.0f, kFullGauge);
}

void PetRecord::ScheduleDecay(const CareGauge& gauge, DateTime base) {
    this->*gauge.due = NextDecay(GrowthRow(gauge.status), this->*gauge.points, base);
}

// Reads the present points, so a new pet needs its first gauges before this runs.
void PetRecord::StartTimers(DateTime now) {
    for (const CareGauge* gauge : kCareGauges) ScheduleDecay(*gauge, now);
    LoveDownTime = NextDecay(GrowthRow(eSTATUS::eLOVE), fLovePower, now);
    PhysicalDownTime = NextDecay(GrowthRow(eSTATUS::ePHYSICAL), fPhysicalPoint, now);
    // Only a pet's first growth step comes after seconds; the later ones are minutes apart.
    GlowDownTime = now.AddSeconds(GrowthRow(eSTATUS::eGROW).DownMinute);
}

/// Lifts the block on growth and ends the rest that the gauges get after growing.
void PetRecord::i_GrowAfterSpecialInvalid() {
    const DateTime now = Clock::Now();
    // isReadyToGrow compares with `>=`, so a block that ends now no longer holds.
    m_InvalidGrowTime = now;
    for (const CareGauge* gauge : kCareGauges) {
        if (!std::exchange(this->*gauge->isAfterGrowth, false)) continue;
        // Only a due time further off than DownMinute is replaced. With a DownMinute of 10, a fall
        // due in 3 hours is scheduled afresh, while one due in 5 minutes stays.
        if (now.AddMinutes(GrowthRow(gauge->status).DownMinute) < this->*gauge->due) ScheduleDecay(*gauge, now);
    }
}

/// The next step counts from this one's due time, not from now, so missed steps are caught up one per call.
bool PetRecord::TryDecay(const CareGauge& gauge, DateTime now) {
    DateTime& due = this->*gauge.due;
    if (now < due) return false;

    const PetGrows& row = GrowthRow(gauge.status);
    // At or below its natural limit a gauge loses nothing more, yet its timer still moves on;
    // otherwise it would stay due for good.
    if (this->*gauge.points > row.DecreaseNatureLimitNum) AddPoints(gauge, -row.DownNum);
    if (std::exchange(this->*gauge.isAfterGrowth, false)) {
        due = due.AddSeconds(row.GrowAfterDownMinute);
    } else {
        ScheduleDecay(gauge, due);
    }
    return true;
}

void PetRecord::i_TimeCount() {
    const DateTime now = Clock::Now();
    // Each gauge makes up to four missed steps a frame, so a long gap is spread over several
    // frames.
    for (int pass = 0; pass < kDecayStepsPerFrame; ++pass) {
        for (const CareGauge* gauge : kCareGauges) TryDecay(*gauge, now);
    }
    if (now >= GlowDownTime) {
        const PetGrows& growth = GrowthRow(eSTATUS::eGROW);
        AddGrowPoint(growth.DownNum);
        GlowDownTime = GlowDownTime.AddMinutes(growth.DownMinute);
    }
}

void PetRecord::i_ReturnTimeSet() {
    const DateTime now = Clock::Now();
    for (const CareGauge* gauge : {&kHappiness, &kFullness, &kCleanliness, &kHealth}) {
        // Takes missed steps until none is due, the gauge is down to 10 or less, or 200 steps are
        // done. The limit is checked after a step, so the last one can end below 10.
        for (int steps = 1;; ++steps) {
            const bool wasDue = TryDecay(*gauge, now);
            const bool isSpared = steps == kMostStepsWhileAway || this->*gauge->points <= kLowestWhileAway;
            // Drops the missed time that is left. Without this, i_TimeCount would go on taking
            // those steps in the next frames and undo the sparing.
            if (isSpared) this->*gauge->due = now;
            if (isSpared || !wasDue) break;
        }
    }

    // Time played adds growth points; time away takes them.
    const auto minutesAway = static_cast<float>((now - GlowDownTime).TotalMinutes());
    if (minutesAway < 0) return;
    const PetGrows& growth = GrowthRow(eSTATUS::eGROW);
    const auto interval = static_cast<float>(growth.DownMinute);
    // The step already due counts as well: 65 minutes past it, at an interval of 30, give 1 + 2 =
    // 3 times DownNum.
    const float lost = growth.DownNum + growth.DownNum * std::trunc(minutesAway / interval);
    AddGrowPoint(-lost);
    GlowDownTime = GlowDownTime.AddMinutes(lost * interval);
}

void PetRecord::SickUpdate() {
    // The lowest gauge decides, so a single one below 40 makes the pet ill, and exactly 40 does
    // not.
    const bool isNeglected = std::min({fHealthPoint, fHangryPoint, fPurityPoint, fHappyPoint}) < kIllBelow;
    m_PetBadStatus = isNeglected && !isStaticFine ? eBadStatus::eKAZE : eBadStatus::eNONE;
    // Runs after the status is set, so a flag without a count still covers the present frame
    // before it is cleared.
    if (isStaticFineCount <= 0) {
        isStaticFine = false;
    } else {
        isStaticFineCount -= Ticks();
    }
}

void PetRecord::i_SetStaticFineCount(float frames) {
    m_PetBadStatus = eBadStatus::eNONE;
    isStaticFine = true;
    // Stored in ticks because SickUpdate takes off the ticks of each frame, so the length in
    // frames is exact only while that number stays the same.
    isStaticFineCount = frames * Ticks();
}

void PetRecord::PayForMiniGame(int playsToday) {
    const auto pay = [&](const CareGauge& gauge, int freePlays, int cost) {
        // With 2 free plays, the third of the day is the first to cost anything.
        if (playsToday <= freePlays) return;
        AddPoints(gauge, -static_cast<float>(cost));
        // Lifts the block even when the cost is 0, which AddPoints would not count as a loss.
        SetFlatLimitGrowTime();
    };
    const auto& costs = GrowthTable().m_MinigameGrowStatus;
    pay(kFullness, costs.HungryAddPointsTimingcount, costs.HungryAddPoints);
    pay(kHealth, costs.HealthAddPointsTimingcount, costs.HealthAddPoints);
    pay(kCleanliness, costs.PurityAddPointsTimingcount, costs.PurityAddPoints);
    pay(kHappiness, costs.HappyyAddPointsTimingcount, costs.HappyAddPoints);
}

void PetRecord::i_BadCheck() {
    const DateTime now = Clock::Now();
    const auto& virus = GrowthTable().m_VirusInfo;
    for (const CareGauge* gauge : {&kHappiness, &kFullness, &kCleanliness}) {
        DateTime& lastBad = this->*gauge->lastBad;
        // The gauge must be at 40 or less and its last bad time at least BadZeroGaugeNum minutes
        // old. It need not be at 0 now.
        if (this->*gauge->points > kIllBelow || now < lastBad.AddMinutes(virus.BadZeroGaugeNum)) continue;
        AddHealthPoint(-virus.BadZeroGaugeDecrease);
        // Restarts the wait, so a gauge that stays low costs health once per interval and not at
        // every call.
        lastBad = now;
    }
}

std::string PetRecord::GetParametwerInfomation() const {
    return fmt::format("◆満腹度_{}◆幸福度_{}◆清潔度_{}◆健康度_{}", OneDecimal(fHangryPoint), OneDecimal(fHappyPoint),
                       OneDecimal(fPurityPoint), OneDecimal(fHealthPoint));
}

void PetRecord::LoveDownTimeExetention() {
    LoveDownTime = std::max(LoveDownTime, NextDecay(GrowthRow(eSTATUS::eLOVE), fLovePower, Clock::Now()));
}

void PetRecord::PhysicalDownTimeExetention() {
    const DateTime next = NextDecay(GrowthRow(eSTATUS::ePHYSICAL), fPhysicalPoint, Clock::Now());
    PhysicalDownTime = std::max(PhysicalDownTime, next);
}

std::string PetRecord::tIMMM() const {
    const auto line = [](std::string_view name, float points, DateTime due) {
        return fmt::format("{} {} falls in {:.0f} s\n", name, points, (due - Clock::Now()).TotalSeconds());
    };
    return line("Happiness", fHappyPoint, HappyDownTime) + line("Fullness", fHangryPoint, HungryDownTime) +
           line("Love", fLovePower, LoveDownTime);
}

void PetRecord::DEBUG_ADDDDD() {
    // Adding a full gauge's worth fills any gauge, and going through AddPoints also schedules the
    // decay from full.
    for (const CareGauge* gauge : kCareGauges) AddPoints(*gauge, kFullGauge);
}

}  // namespace fluffin
