#pragma once

#include <string>

#include "platform/time/Clock.h"

namespace fluffin {

class BinaryReader;
class BinaryWriter;
struct FileHeader;

/// What a pet takes along to the hotel: who it is and how it was doing.
struct PetProfile {
    static constexpr int kLastStage = 2;

    int PetID = 0;  ///< The breed.
    int Glow = 0;   ///< The growth stage.
    float fLovePower = 0;
    float fHangryPoint = 0;
    float fHappyPoint = 0;
    float fPurityPoint = 0;
    float fHealthPoint = 0;
    float fPhysicalPoint = 0;
    float fGrowPoint = 0;
    DateTime FirstMeetTime;

    /// Breed, stage and the seven gauges, as they open every pet in the save file.
    void WriteVitals(BinaryWriter& writer) const;
    void ReadVitals(BinaryReader& reader);
    /// Brings a breed and a stage that came from outside into the range of the tables they index.
    void Sanitize();
};

/// A pet kept at the hotel. Time stands still there, as long as nobody calls `TimeCount`.
struct PutInPetInfo : PetProfile {
    std::string Name;
    bool m_isSubPop = false;  ///< Marked to be shown as a second pet in the room.
    DateTime HappyDownTime = Clock::Now();
    DateTime HungryDownTime = HappyDownTime;
    DateTime PurityDownTime = HappyDownTime;
    DateTime HealthDownTime = HappyDownTime;

    /// These keep the gauge within its range.
    void AddHangryPoint(float num);
    void AddHappyPoint(float num);
    void AddHealthPoint(float num);
    void AddPurityPoint(float num);
    /// One decay step for each gauge that is due. Poor health mends instead.
    void TimeCount();

    void WriteInfo(BinaryWriter& writer) const;
    void ReadInfo(BinaryReader& reader, const FileHeader& header);
};

}  // namespace fluffin
