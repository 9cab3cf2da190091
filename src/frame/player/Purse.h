#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frame/consts/Items.h"

namespace fluffin {

class Global;

/// So many of one item, or with a negative count so many used.
struct ItemCount {
    Consts::eItemTypes type;
    int code;
    int count = 1;
};

/// A grant of coins, leads and items, or with negative counts a spending. The caller has made sure that a spending
/// can be paid.
struct Payment {
    int coins = 0;
    /// A grant adds to the leads of presents and strokes; a spending takes those first, then the others.
    int leads = 0;
    std::vector<ItemCount> items;
    /// Marks what the payment is for (a prize's day, a present taken, an item bought), in the same write.
    std::function<void(Global&)> record;
};

/// What the player holds, and the one way to change it, for code that needs no more of the record. Code that
/// includes this rather than the record is not rebuilt for a new saved field.
namespace Purse {

int Coins();
/// All the leads, of either kind.
int Leads();
/// So many of one item; 0 for a code outside the table.
int Items(Consts::eItemTypes type, int code);
/// Applies the payment and its record and saves the player at once (`Global::Pay`).
void Pay(const Payment& payment);

/// Books a stroke lead if one is due. The caller adds the lead itself.
bool BookStrokeLead();
/// The wait for the next stroke lead, as in "0:5:9".
std::string NextStrokeLeadIn();

}  // namespace Purse

}  // namespace fluffin
