/*
 * Saves, loads and raises the counts of video ads. Add raises the same count for one type and for
 * the totals through a pointer to the member, and a list of such pointers sets the order in the
 * file.
 */
#include "online/ads/VideoAdsTrackingRecord.h"

#include "frame/TimeManager.h"
#include "platform/files/BinaryReader.h"
#include "platform/files/BinaryWriter.h"

namespace fluffin {
namespace {

using Counts = VideoAdsTrackingRecord::Counts;

// Writing and reading both follow this order. Changing it would load existing saves into the wrong
// counts.
constexpr std::array kFileOrder = {&Counts::m_SkippedCount, &Counts::m_FinishedCount, &Counts::m_FailedCount,
                                   &Counts::m_RequestCount};
// Four 32-bit counts take 16 bytes, which leaves 8 for the time.
constexpr size_t kEntryBytes = 24;

}  // namespace

void VideoAdsTrackingRecord::FirstGameInit() {
    m_Totals = {};
    m_DataList.assign(kTypeCount, {});
}

void VideoAdsTrackingRecord::WriteBinary(BinaryWriter& writer) {
    for (const auto count : kFileOrder) writer.WriteInt32(m_Totals.*count);
    writer.WriteInt32(static_cast<int>(m_DataList.size()));
    for (const Data& data : m_DataList) {
        for (const auto count : kFileOrder) writer.WriteInt32(data.*count);
        writer.WriteDateTime(data.m_SavedTime);
    }
}

void VideoAdsTrackingRecord::ReadBinary(BinaryReader& reader, const FileHeader&) {
    for (const auto count : kFileOrder) m_Totals.*count = reader.ReadInt32();
    m_DataList.assign(reader.ReadCount(kEntryBytes), {});
    for (Data& data : m_DataList) {
        for (const auto count : kFileOrder) data.*count = reader.ReadInt32();
        data.m_SavedTime = reader.ReadDateTime();
    }
    // A file with 2 entries is filled up to 3 with an empty one. A file with 5 keeps them all, so
    // the next save does not lose them.
    m_DataList.resize(std::max(m_DataList.size(), kTypeCount));
}

void VideoAdsTrackingRecord::UpdateSaveTime(Type type) {
    Of(type).m_SavedTime = TimeManager::GetInstance().m_Time;
}

bool VideoAdsTrackingRecord::CheckReloadTimeOver(Type type, float hour) const {
    return (TimeManager::GetInstance().m_Time - Of(type).m_SavedTime).TotalHours() > hour;
}

void VideoAdsTrackingRecord::Add(Type type, int Counts::*count) {
    ++(Of(type).*count);
    ++(m_Totals.*count);
}

}  // namespace fluffin
