/*
 * Loads the rewards for watching ads. Read expects a head line with the row count and the type in
 * use, then that many rows, then one line for the out-of-coins offer. The getters in the header go
 * through RowOf for each lookup.
 */
#include "frame/data/rewards/VideoAdsDataChunk.h"
#include "frame/consts/Player.h"

#include <algorithm>

namespace fluffin {

VideoAdsDataChunk VideoAdsDataChunk::Load() {
    VideoAdsDataChunk table;
    table.LoadFrom("Common/Data/AdsData");
    return table;
}

void VideoAdsDataChunk::Read(Lines& lines) {
    Line head = NextLine(lines);
    const int count = head.ReadColumnCount();
    m_UseRewordType = Consts::eADS_REWORD_TYPE{head.ReadColumnInt32()};
    for (int i = 0; i < count; ++i) {
        Line line = NextLine(lines);
        m_Data.push_back({.m_Type = Consts::eADS_REWORD_TYPE{line.ReadColumnInt32()},
                          .m_RewordValue = line.ReadColumnInt32(),
                          .m_StockNum = line.ReadColumnInt32(),
                          .m_ReloadTimeHour = line.ReadColumnFloat32()});
    }
    Line offer = NextLine(lines);
    m_CoinEmptyGetNum = offer.ReadColumnInt32();
    m_CoinEmptyGetMaxNum = offer.ReadColumnInt32();
    m_CoinEmptyRecoveryHourTime = offer.ReadColumnInt32();
}

VideoAdsDataChunk::Data VideoAdsDataChunk::RowOf(Consts::eADS_REWORD_TYPE type) const {
    const auto row = std::ranges::find(m_Data, type, &Data::m_Type);
    // Returns a copy of the first row of that type. With no such row, the default Data supplies
    // the zeros that the getters promise.
    return row != m_Data.end() ? *row : Data{};
}

}  // namespace fluffin
