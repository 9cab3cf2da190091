/*
 * Keeps login times in a plain list, in the order they were added, and compares them by date
 * alone. Runs are walked backwards from a given day, with a search of the list for each day.
 */
#include "shops/prizes/ConnectLoginRecord.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/files/BinaryReader.h"
#include "platform/files/BinaryWriter.h"

namespace fluffin {
namespace {

constexpr int kLongestRun = 1200;

}  // namespace

bool ConnectLoginRecord::isLapDayCheck(DateTime time) const {
    return std::ranges::any_of(m_RecordTimes, [day = time.Date()](DateTime login) { return login.Date() == day; });
}

int ConnectLoginRecord::i_ConnectLogindays(DateTime time) const {
    // With logins on the 3rd, 4th and 5th, the 5th gives 3; a day without a login gives 0.
    for (int days = 0; days < kLongestRun; ++days) {
        if (!isLapDayCheck(time.AddDays(-days))) return days;
    }
    Log::Line("ループしすぎぃ!!!");
    return kLongestRun;
}

bool ConnectLoginRecord::Book(DateTime lastDay, int length, DateTime today) {
    bool isAdded = false;
    for (int days = 0; days < std::min(length, kLongestRun); ++days) {
        const DateTime day = lastDay.AddDays(-days);
        // Skips rather than stops, since older days may still be lacking: a run of 3 up to today
        // can add only the two days before.
        if (day.Date() >= today.Date() || isLapDayCheck(day)) continue;
        Add(day);
        isAdded = true;
    }
    return isAdded;
}

void ConnectLoginRecord::WriteBinary(BinaryWriter& writer) {
    writer.WriteInt32(static_cast<int>(m_RecordTimes.size()));
    for (const DateTime login : m_RecordTimes) writer.WriteDateTime(login);
}

void ConnectLoginRecord::ReadBinary(BinaryReader& reader, const FileHeader&) {
    if (reader.Remaining() < sizeof(int32_t)) {
        Log::Line("-BinaryRead- failed");
        return;
    }
    const int count = reader.ReadInt32();
    // Stops at the stored count or when fewer than 8 bytes are left, so a file cut short still
    // yields its whole entries.
    for (int read = 0; read < count && reader.Remaining() >= sizeof(int64_t); ++read) Add(reader.ReadDateTime());
}

}  // namespace fluffin
