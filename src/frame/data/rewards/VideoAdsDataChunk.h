#pragma once

#include <vector>

#include "frame/consts/Player.h"
#include "frame/data/DataTable.h"
#include "platform/core/Math.h"

namespace fluffin {

/// What ads pay.
class VideoAdsDataChunk : public DataTable {
public:
    struct Data {
        Consts::eADS_REWORD_TYPE m_Type{};
        int m_RewordValue = 0;
        /// How many ads can be watched.
        int m_StockNum = 0;
        float m_ReloadTimeHour = 0;
    };

    static VideoAdsDataChunk Load();

    Consts::eADS_REWORD_TYPE GetUseRewordType() const { return m_UseRewordType; }
    /// These give 0 for a type that has no row.
    int GetRewordValue(Consts::eADS_REWORD_TYPE type) const { return RowOf(type).m_RewordValue; }
    int GetStockNum(Consts::eADS_REWORD_TYPE type) const { return RowOf(type).m_StockNum; }
    float GetReloadTime(Consts::eADS_REWORD_TYPE type) const { return RowOf(type).m_ReloadTimeHour; }

    std::vector<Data> m_Data;
    Consts::eADS_REWORD_TYPE m_UseRewordType{};
    /// The out-of-coins offer: the coins for an ad, and how many ads it allows.
    int m_CoinEmptyGetNum = 0;
    int m_CoinEmptyGetMaxNum = 0;
    int m_CoinEmptyRecoveryHourTime = 0;

private:
    void Read(Lines& lines) override;
    Data RowOf(Consts::eADS_REWORD_TYPE type) const;
};

}  // namespace fluffin
