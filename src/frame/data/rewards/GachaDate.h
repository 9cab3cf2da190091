#pragma once

#include "frame/data/DataTable.h"

namespace fluffin {

/// What one draw at the capsule machine costs.
class GachaDate : public DataTable {
public:
    int m_PlayLeadRates = 0;
    int m_PlayCoinRates = 0;

private:
    void Read(Lines& lines) override {
        m_PlayLeadRates = NextLine(lines).ReadColumnInt32();
        m_PlayCoinRates = NextLine(lines).ReadColumnInt32();
    }
};

}  // namespace fluffin
