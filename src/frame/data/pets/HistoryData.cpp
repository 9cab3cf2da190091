/*
 * Keeps the pages of departed pets in memory and passes them to the save system. Adding a page or
 * deleting them all changes the list first and then writes the whole list out. WriteBinary and
 * ReadBinary define the stored form and must agree field by field.
 */
#include "frame/data/pets/HistoryData.h"

#include "frame/save/Save.h"
#include "platform/files/BinaryReader.h"
#include "platform/files/BinaryWriter.h"

namespace fluffin {

void HistoryData::FileRead() {
    Save::GetInstance().LoadHistoryData(*this);
}

void HistoryData::AddHistoryDatas(DateTime firstMeetTime, DateTime walkAwayTime, DateTime birthDay, int petID, int grow,
                                  std::string petName) {
    // The values are matched by position, so they must follow the order of the fields in
    // sHistoryData; petID becomes PetType.
    m_HistoryData.push_back({firstMeetTime, walkAwayTime, birthDay, petID, grow, std::move(petName)});
    Save::GetInstance().WriteHistoryData(*this);
}

void HistoryData::HistoryDataDelete() {
    m_HistoryData.clear();
    Save::GetInstance().WriteHistoryData(*this);
}

void HistoryData::WriteBinary(BinaryWriter& writer) {
    writer.WriteInt32(static_cast<int>(m_HistoryData.size()));
    for (const sHistoryData& page : m_HistoryData) {
        writer.WriteDateTime(page.m_FirstMeetTime);
        writer.WriteDateTime(page.m_WalkAwayTime);
        writer.WriteDateTime(page.m_BirthDay);
        writer.WriteInt32(page.PetType);
        writer.WriteInt32(page.Grow);
        writer.WriteString(page.Name);
    }
}

void HistoryData::ReadBinary(BinaryReader& reader, const FileHeader&) {
    // The count comes first, and zero or less reads no pages. A page is added only once all its
    // fields are read, so a read that throws leaves the earlier pages in the list.
    for (int left = reader.ReadInt32(); left > 0; --left) {
        m_HistoryData.push_back({.m_FirstMeetTime = reader.ReadDateTime(),
                                 .m_WalkAwayTime = reader.ReadDateTime(),
                                 .m_BirthDay = reader.ReadDateTime(),
                                 .PetType = reader.ReadInt32(),
                                 .Grow = reader.ReadInt32(),
                                 .Name = reader.ReadString()});
    }
}

}  // namespace fluffin
