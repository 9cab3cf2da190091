#pragma once

#include "frame/data/DataTable.h"

namespace fluffin {

/// A new player's purse.
class PlayerBeginDate : public DataTable {
public:
    static PlayerBeginDate Load();

    /// `BeginLead` of the latest `Load`.
    static inline int m_StaticBeginLead = 0;

    int BeginLead = 0;
    int BeginCoin = 0;
    int BeginRuby = 0;

private:
    void Read(Lines& lines) override;
};

}  // namespace fluffin
