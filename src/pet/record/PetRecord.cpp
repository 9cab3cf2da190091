/*
 * Starts, resets and stores the record of a pet. FirstGameInit fills it with fixed values,
 * SetFirstContactNum takes starting numbers from the growth table, and PetPutIn and
 * TakeOutOfStorage move it to and from m_PutinPetInfo. The days together, the running-away time
 * and the play time are worked out on request from saved times and the clock.
 */
#include "pet/record/PetRecord.h"
#include "frame/consts/Pets.h"

namespace fluffin {
namespace {

constexpr int kDefaultBreed = 3;
constexpr float kNeedyGauge = 30;
constexpr int kRunAwayHours = 72;

}  // namespace

const PetGlowData& PetRecord::GrowthTable() {
    return CommonPetData::getInstance().m_PetGlowData;
}

const PetGrows& PetRecord::GrowthRow(eSTATUS status) {
    return CommonPetData::getInstance().GetPetsGrows(status);
}

const PersonalDate& PetRecord::Breed() const {
    return CommonPetData::getInstance().Breed(PetID);
}

void PetRecord::FirstGameInit() {
    const DateTime now = Clock::Now();
    PetID = kDefaultBreed;
    Glow = 0;
    fHealthPoint = fPhysicalPoint = fPurityPoint = kFullGauge;
    fLovePower = fHangryPoint = fHappyPoint = kNeedyGauge;
    fGrowPoint = kFirstGrowPoints;
    fLightUp = true;
    StartTimers(now);

    m_IsHomeRunAway = m_isPetLost = false;
    MarkAllCaredFor(now);
    FirstMeetTime = LastLoveBadTime = LastPhysicalBadTime = now;
    for (const CareGauge* gauge : kCareGauges) {
        // The gauge holds pointers to members, so the loop reaches the matching field of this
        // record for each gauge.
        this->*gauge->lastBad = now;
        this->*gauge->isAfterGrowth = false;
    }
    m_PetBadStatus = eBadStatus::eNONE;
    m_BadSampoCount = 0;
    RequestAllItemRottery();
    m_InvalidGrowTime = now.AddDays(1);
    m_PlayTotalSeconds = 0;
    m_PutinPetInfo.clear();
}

void PetRecord::ResetAfterDamage() {
    // Read before FirstGameInit overwrites it. A number outside the table, such as -1, leaves the
    // default 3.
    const int breed = PetID;
    FirstGameInit();
    if (breed >= 0 && breed < Consts::kBreedCount) PetID = breed;
}

void PetRecord::SetFirstContactNum() {
    fLovePower = GrowthRow(eSTATUS::eLOVE).FirstNum;
    fPhysicalPoint = GrowthRow(eSTATUS::ePHYSICAL).FirstNum;
    fGrowPoint = GrowthRow(eSTATUS::eGROW).FirstNum;
    for (const CareGauge* gauge : kCareGauges) this->*gauge->points = GrowthRow(gauge->status).FirstNum;

    const DateTime now = Clock::Now();
    StartTimers(now);
    LastPhysicalUpTime = LastHungryUpTime = LastPurityUpTime = LastHealthUpTime = now;
    FirstMeetTime = m_InvalidGrowTime = now;
    RequestAllItemRottery();
}

void PetRecord::MarkAllCaredFor(DateTime now) {
    LastLoveUpTime = LastPhysicalUpTime = now;
    for (const CareGauge* gauge : kCareGauges) this->*gauge->lastUp = now;
}

std::string PetRecord::GetPetName(bool isStaticGetName) const {
    const bool isAway = m_isPetLost || m_IsHomeRunAway;
    return isAway && !isStaticGetName ? "-" : m_PetName;
}

// Counts calendar days, the first included: a pet adopted on the 1st gives 3 on the 3rd, whatever
// the hour.
int PetRecord::GetBreedingDates() const {
    // A clock that was set back may lie before the adoption.
    return std::max((Clock::Now().Date() - FirstMeetTime.Date()).Days(), 0) + 1;
}

DateTime PetRecord::GetRunAwayTime() const {
    // The latest of the four counts, so care of one kind postpones the running away. If it was 80
    // hours ago, the 72 hours are over and the result is a minute from now instead of a time gone
    // by.
    const DateTime lastCare = std::max({LastHungryUpTime, LastHappyUpTime, LastPurityUpTime, LastHealthUpTime});
    return std::max(lastCare.AddHours(kRunAwayHours), Clock::Now().AddMinutes(1));
}

void PetRecord::WriteHisotoryPage() const {
    CommonPetData::getInstance().m_HistoryData.AddHistoryDatas(FirstMeetTime, Clock::Now(), FirstMeetTime, PetID, Glow,
                                                               m_PetName);
}

// Each call restarts the count, so a caller other than GetTotalPlayTime has to add the seconds to
// the total itself.
int PetRecord::i_GetActiveTimeSeconds() {
    const DateTime now = Clock::Now();
    return static_cast<int>((now - std::exchange(m_activeStartTime, now)).TotalSeconds());
}

// Changes the record as well: it books the seconds since the last count into the total. 3725 gives
// 01:02:05.
std::string PetRecord::GetTotalPlayTime() {
    m_PlayTotalSeconds += i_GetActiveTimeSeconds();
    const int total = m_PlayTotalSeconds;
    return fmt::format("{:02}:{:02}:{:02}", total / 3600, total / 60 % 60, total % 60);
}

void PetRecord::PetPutIn(int insertIndex) {
    PutInPetInfo stored{static_cast<const PetProfile&>(*this), m_PetName};
    stored.HappyDownTime = HappyDownTime;
    stored.HungryDownTime = HungryDownTime;
    stored.PurityDownTime = PurityDownTime;
    stored.HealthDownTime = HealthDownTime;

    // A negative index or one past the end appends; inside the list the later pets move up by one.
    const bool isInside = insertIndex >= 0 && insertIndex < std::ssize(m_PutinPetInfo);
    m_PutinPetInfo.insert(isInside ? m_PutinPetInfo.begin() + insertIndex : m_PutinPetInfo.end(), std::move(stored));
    m_isPetLost = true;
}

void PetRecord::TakeOutOfStorage(int index) {
    const PutInPetInfo& stored = m_PutinPetInfo.at(index);
    static_cast<PetProfile&>(*this) = stored;
    m_PetName = stored.Name;
    // The name stored refers into the list, so the erase has to come after the copies.
    m_PutinPetInfo.erase(m_PutinPetInfo.begin() + index);
    m_isPetLost = false;
}

// The result 0 means either the first pet or none marked, an empty storage included.
int PetRecord::GetPetReloadNumber() const {
    const auto marked = std::ranges::find_if(m_PutinPetInfo, &PutInPetInfo::m_isSubPop);
    return marked == m_PutinPetInfo.end() ? 0 : static_cast<int>(marked - m_PutinPetInfo.begin());
}

}  // namespace fluffin
