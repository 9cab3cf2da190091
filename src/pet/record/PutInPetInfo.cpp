/*
 * Wears a kept pet's gauges down over time and carries the pet through the save file. TimeCount
 * passes four gauges to Decay, which changes the points and moves that gauge's own due time on.
 * WriteInfo and ReadInfo go through the same order tables, so a value comes back into the field it
 * was taken from. ReadVitals ends in Sanitize, which pulls breed, stage and gauges into range.
 */
#include "pet/record/PutInPetInfo.h"

#include "frame/consts/Pets.h"
#include "frame/data/CommonPetData.h"
#include "frame/save/IBinarySaveAble.h"
#include "platform/files/BinaryReader.h"
#include "platform/files/BinaryWriter.h"

namespace fluffin {
namespace {

// This order is the file layout and differs from the declaration order; moving an entry would load
// existing saves into the wrong gauges.
constexpr std::array kGaugesInFileOrder = {
    &PetProfile::fLovePower,   &PetProfile::fHappyPoint,  &PetProfile::fHangryPoint, &PetProfile::fPhysicalPoint,
    &PetProfile::fPurityPoint, &PetProfile::fHealthPoint, &PetProfile::fGrowPoint,
};
constexpr std::array kDueTimesInFileOrder = {&PutInPetInfo::HappyDownTime, &PutInPetInfo::HungryDownTime,
                                             &PutInPetInfo::PurityDownTime, &PutInPetInfo::HealthDownTime};

constexpr float kMostPointsRead = 300;
constexpr float kFullGauge = 100;
constexpr float kMendsBelow = 50;
constexpr float kMending = 3;

void Add(float& points, float num) {
    points = std::clamp(points + num, 0.0f, kFullGauge);
}

// Takes one step per call, however long the gauge is overdue. The next due time counts from the
// old one, not from now, so repeated calls catch up on missed steps.
void Decay(Consts::eSTATUS status, float& points, DateTime& due) {
    if (Clock::Now() < due) return;
    const PetGrows& row = CommonPetData::getInstance().GetPetsGrows(status);
    const bool isHealth = status == Consts::eSTATUS::eHEALTH;
    if (isHealth && points < kMendsBelow) {
        Add(points, kMending);
    } else if (points > row.DecreaseNatureLimitNum) {
        Add(points, -row.DownNum);
    }
    // Uses the points after the step: health at 48 mends to 51, so its next wait comes from
    // SecondsToFall(51).
    due = due.AddSeconds(isHealth && points < kMendsBelow ? row.DownMinuteThird : row.SecondsToFall(points));
}

}  // namespace

void PetProfile::WriteVitals(BinaryWriter& writer) const {
    writer.WriteInt32(PetID);
    writer.WriteInt32(Glow);
    for (const auto gauge : kGaugesInFileOrder) writer.WriteFloat(this->*gauge);
}

void PetProfile::ReadVitals(BinaryReader& reader) {
    PetID = reader.ReadInt32();
    Glow = reader.ReadInt32();
    for (const auto gauge : kGaugesInFileOrder) this->*gauge = reader.ReadFloat();
    Sanitize();
}

void PetProfile::Sanitize() {
    const auto& breeds = CommonPetData::getInstance().m_PetPersonaDate.m_PersonalDates;
    if (PetID < 0 || PetID >= std::ssize(breeds)) PetID = 0;
    Glow = std::clamp(Glow, 0, kLastStage);
    // Gauges end up as indices too.
    for (const auto gauge : kGaugesInFileOrder) {
        // std::clamp would hand NaN through, because comparisons with it are false, so NaN becomes
        // 0 first.
        this->*gauge = std::isnan(this->*gauge) ? 0 : std::clamp(this->*gauge, 0.0f, kMostPointsRead);
    }
}

void PutInPetInfo::AddHangryPoint(float num) {
    Add(fHangryPoint, num);
}

void PutInPetInfo::AddHappyPoint(float num) {
    Add(fHappyPoint, num);
}

void PutInPetInfo::AddHealthPoint(float num) {
    Add(fHealthPoint, num);
}

void PutInPetInfo::AddPurityPoint(float num) {
    Add(fPurityPoint, num);
}

void PutInPetInfo::TimeCount() {
    Decay(Consts::eSTATUS::eHAPPY, fHappyPoint, HappyDownTime);
    Decay(Consts::eSTATUS::eHUNGRY, fHangryPoint, HungryDownTime);
    Decay(Consts::eSTATUS::eHEALTH, fHealthPoint, HealthDownTime);
    Decay(Consts::eSTATUS::ePURITY, fPurityPoint, PurityDownTime);
}

void PutInPetInfo::WriteInfo(BinaryWriter& writer) const {
    WriteVitals(writer);
    writer.WriteDateTime(FirstMeetTime);
    writer.WriteString(Name);
    for (const auto due : kDueTimesInFileOrder) writer.WriteDateTime(this->*due);
    writer.WriteBool(m_isSubPop);
}

void PutInPetInfo::ReadInfo(BinaryReader& reader, const FileHeader& header) {
    ReadVitals(reader);
    FirstMeetTime = reader.ReadDateTime();
    Name = reader.ReadString();
    // Older saves have nothing more after the name, and reading on would eat the bytes that
    // follow. The due times then keep the values they had.
    if (header.SavedVersion >= APK_VERSION{3, 0, 8}) {
        for (const auto due : kDueTimesInFileOrder) this->*due = reader.ReadDateTime();
        m_isSubPop = reader.ReadBool();
    }
}

}  // namespace fluffin
