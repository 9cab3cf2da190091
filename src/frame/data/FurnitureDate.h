#pragma once

#include <string>
#include <vector>

#include "frame/data/DataTable.h"
#include "platform/time/DateTime.h"

namespace fluffin {

struct FurnitureInfo {
    /// In the player's language.
    const std::string& Name() const;
    /// Its fields joined with commas.
    std::string i_OriginalTostring() const;

    std::string m_ENName;
    std::string m_JPName;
    /// Its row in the file.
    int m_ID = 0;
    /// The frame of its picture.
    int m_SortID = 0;
    /// Its place in the room.
    int m_LayoutPoint = 0;
    /// -1 when the table does not list its series.
    int m_SeriesNum = 0;
    std::string m_ModelPath;
    /// Whether a new player owns it.
    bool m_FirstOwnerFlag = false;
    DateTime m_Releasedate;
    bool m_isSpecialRelease = false;
    DateTime m_isSpecialReleaseStartdate;
    DateTime m_isSpecialReleaseEnddate;
    /// The season that was on, or the one of that year, when the table was loaded.
    DateTime m_SeasonStartDate;
    DateTime m_SeasonEndDate;
};

/// The furniture, in series of one piece for each place in the room.
class FurnitureDate : public DataTable {
public:
    static constexpr int kPiecesPerSeries = 6;

    static FurnitureDate Load();

    int GetFunitureCount() const { return static_cast<int>(m_Furintures.size()); }
    /// In the player's language.
    const std::vector<std::string>& SerieasNames() const;
    /// Whether a piece is out: by the server's time, or, without it, by the day of this build.
    bool CheckPublicRelease(int index) const;
    /// The series whose special release is on by the server's time, or -1.
    int CheckSpecialRelease() const;

    /// Sorted by series. A piece's index is its place in this list.
    std::vector<FurnitureInfo> m_Furintures;
    std::vector<std::string> m_SerieasNamesJP;
    std::vector<std::string> m_SerieasNamesEN;

private:
    void Read(Lines& lines) override;
    FurnitureInfo ReadPiece(Line line, int id) const;
};

}  // namespace fluffin
