#pragma once

#include <vector>

#include "frame/save/IBinarySaveAble.h"
#include "platform/time/DateTime.h"

namespace fluffin {

/// The days that counted for the consecutive login, and the record of "ConnectLogin.bin".
class ConnectLoginRecord : public IBinarySaveAble {
public:
    void Add(DateTime time) { m_RecordTimes.push_back(time); }
    /// Whether a login was recorded on the day of `time`.
    bool isLapDayCheck(DateTime time) const;
    /// The length of the unbroken run of days that ends on the day of `time`.
    int i_ConnectLogindays(DateTime time) const;
    /// Adds the days of a run of `length` that ends on `lastDay` and that this record lacks, but none from the day
    /// of `today` on. True when it added one.
    bool Book(DateTime lastDay, int length, DateTime today);

    void FirstGameInit() override { m_RecordTimes.clear(); }
    void WriteBinary(BinaryWriter& writer) override;
    void ReadBinary(BinaryReader& reader, const FileHeader& header) override;

private:
    std::vector<DateTime> m_RecordTimes;
};

}  // namespace fluffin
