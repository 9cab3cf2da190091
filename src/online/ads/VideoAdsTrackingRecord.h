/*
 * Keeps four counts and a saved time for each type, with totals beside them. The Add methods raise
 * both together, while the getters read one type alone. Since Reset leaves the totals as they are,
 * these need not equal the sum over the types.
 */
#pragma once

#include <vector>

#include "frame/consts/Player.h"
#include "frame/save/IBinarySaveAble.h"
#include "platform/core/Math.h"
#include "platform/time/DateTime.h"

namespace fluffin {

/// How video ads fared, for each kind of reward and in all. The record of "VideoAdsTrackingRecordData.bin".
class VideoAdsTrackingRecord : public IBinarySaveAble {
public:
    using Type = Consts::eADS_REWORD_TYPE;

    struct Counts {
        bool operator==(const Counts&) const = default;

        int m_SkippedCount = 0;
        int m_FinishedCount = 0;
        int m_FailedCount = 0;
        int m_RequestCount = 0;
    };
    // Derives from Counts so that one member pointer works on an entry and on the totals alike.
    struct Data : Counts {
        DateTime m_SavedTime;
    };

    void FirstGameInit() override;
    void WriteBinary(BinaryWriter& writer) override;
    void ReadBinary(BinaryReader& reader, const FileHeader& header) override;

    void AddRequestCount(Type type) { Add(type, &Counts::m_RequestCount); }
    void AddSkippedCount(Type type) { Add(type, &Counts::m_SkippedCount); }
    void AddFinishedCount(Type type) { Add(type, &Counts::m_FinishedCount); }
    void AddFailedCount(Type type) { Add(type, &Counts::m_FailedCount); }
    int GetRequestCount(Type type) const { return Of(type).m_RequestCount; }
    int GetSkippedCount(Type type) const { return Of(type).m_SkippedCount; }
    int GetFinishedCount(Type type) const { return Of(type).m_FinishedCount; }
    int GetFailedCount(Type type) const { return Of(type).m_FailedCount; }
    const Counts& Totals() const { return m_Totals; }

    void UpdateSaveTime(Type type);
    /// Whether more than that many hours have passed since `UpdateSaveTime`.
    bool CheckReloadTimeOver(Type type, float hour) const;
    // Compares only the four counts, so a type with a saved time but no events still passes.
    bool CheckNotRequested(Type type) const { return Of(type) == Counts(); }
    /// Keeps the type's time and the totals.
    void Reset(Type type) { Of(type) = {{}, Of(type).m_SavedTime}; }

private:
    // Types are used directly as positions, so the values 0 to 2 have an entry from the start. A
    // value outside the list makes at() throw.
    static constexpr size_t kTypeCount = 3;

    Data& Of(Type type) { return m_DataList.at(static_cast<size_t>(type)); }
    const Data& Of(Type type) const { return m_DataList.at(static_cast<size_t>(type)); }
    void Add(Type type, int Counts::*count);

    Counts m_Totals;
    // The braces give three zeroed entries and not a list of one, because a number does not
    // convert to Data.
    std::vector<Data> m_DataList{kTypeCount};
};

}  // namespace fluffin
