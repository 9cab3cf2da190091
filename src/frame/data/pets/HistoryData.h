#pragma once

#include <string>
#include <vector>

#include "frame/save/IBinarySaveAble.h"
#include "platform/time/DateTime.h"

namespace fluffin {

struct sHistoryData {
    DateTime m_FirstMeetTime;
    DateTime m_WalkAwayTime;
    DateTime m_BirthDay;
    /// Its breed and its growth stage.
    int PetType = 0;
    int Grow = 0;
    std::string Name;
};

/// A page for every pet that has left the player. It is read when it is made, and saved at every change.
class HistoryData : public IBinarySaveAble {
public:
    HistoryData() { FileRead(); }

    void FileRead();
    void AddHistoryDatas(DateTime firstMeetTime, DateTime walkAwayTime, DateTime birthDay, int petID, int grow,
                         std::string petName);
    void HistoryDataDelete();

    /// Keeps the pages that could be read from a damaged file.
    void FirstGameInit() override {}
    void WriteBinary(BinaryWriter& writer) override;
    void ReadBinary(BinaryReader& reader, const FileHeader& header) override;

    std::vector<sHistoryData> m_HistoryData;
};

}  // namespace fluffin
