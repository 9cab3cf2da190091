/*
 * Hands out the pet's wishes, one current item code and one queue of later ones for food, drugs,
 * toys and bath. kWishes ties a type to its gauge, code and queue, so the methods need no case per
 * type. DrawWishOrder fills a queue, and RequestItemReRottery moves its front into the code and
 * refills a queue that has run dry.
 */
#include "frame/consts/Items.h"
#include "pet/record/PetRecord.h"
#include "pet/record/WishLottery.h"
#include "platform/Host.h"

namespace fluffin {
namespace {

constexpr int kWater = 0;
constexpr int kFirstDogToy = 1;
constexpr int kFirstCatToy = 6;

/// A pet only wishes for what its owner can buy with coins.
std::vector<WishCandidate> Candidates(Consts::eItemTypes type, bool isCat) {
    std::vector<WishCandidate> candidates;
    for (const ItemInfo* item : CommonPetData::getInstance().Items(type).GetList(isCat, false, true)) {
        candidates.push_back({item->m_ItemCode, item->m_RequestLevel});
    }
    return candidates;
}

}  // namespace

// WishOf uses the enum value as the index, so the rows must keep the order of eItemTypes; at()
// throws beyond the fourth.
const std::array<PetRecord::Wish, 4> PetRecord::kWishes = {{
    {eItemTypes::eFOOD, &kFullness, &PetRecord::m_nRequestFoodItemCode, &PetRecord::m_nRequestFoodTable},
    {eItemTypes::eDRUG, &kHealth, &PetRecord::m_nRequestDrugItemCode, &PetRecord::m_nRequestDrugTable},
    {eItemTypes::eTOYS, &kHappiness, &PetRecord::m_nRequestToysItemCode, &PetRecord::m_nRequestToysTable},
    {eItemTypes::eBATH, &kCleanliness, &PetRecord::m_nRequestBathItemCode, &PetRecord::m_nRequestBathTable},
}};

const PetRecord::Wish& PetRecord::WishOf(eItemTypes type) {
    return kWishes.at(static_cast<size_t>(type));
}

int PetRecord::GetRequestItemCode(eItemTypes type) const {
    return this->*WishOf(type).code;
}

bool PetRecord::isSatisfied(eItemTypes type) const {
    return this->*WishOf(type).gauge->points >= kFullGauge;
}

bool PetRecord::RequestJustMeet(eItemTypes type, int itemCode) const {
    if (type >= eItemTypes::eMax) return false;
    const bool isSpecial = CommonPetData::getInstance().Item(type, itemCode).m_isSpecialItem;
    return isSpecial || isSatisfied(type) || itemCode == GetRequestItemCode(type);
}

void PetRecord::RequestRotteryTableCreate(eItemTypes type) {
    const auto order = DrawWishOrder(Candidates(type, isCat()), [](int count) { return Random::Range(0, count); });
    // Appends, so a queue with entries left must be cleared first, or its items would stand in it
    // twice.
    std::ranges::copy(order, std::back_inserter(this->*WishOf(type).queue));
}

void PetRecord::RequestRotteryTableAllReCreate() {
    for (const Wish& wish : kWishes) {
        (this->*wish.queue).clear();
        RequestRotteryTableCreate(wish.type);
    }
}

// A call on an empty queue leaves kNoWish and just fills the queue for the next call. With {4, 9}
// the wish becomes 4; the call after that takes 9 and draws a new order.
void PetRecord::RequestItemReRottery(eItemTypes type) {
    int& code = this->*WishOf(type).code;
    std::vector<int>& queue = this->*WishOf(type).queue;
    code = kNoWish;
    if (!queue.empty()) {
        code = queue.front();
        queue.erase(queue.begin());
    }
    if (queue.empty()) RequestRotteryTableCreate(type);
}

void PetRecord::RequestAllItemRottery() {
    RequestRotteryTableAllReCreate();
    for (const Wish& wish : kWishes) RequestItemReRottery(wish.type);
}

void PetRecord::RequestItemFirstRottery() {
    // One planted entry fixes the first wish: the loop below takes code 0, finds the queue empty
    // and draws the usual order.
    m_nRequestFoodTable = m_nRequestDrugTable = m_nRequestBathTable = {0};
    m_nRequestToysTable = {isCat() ? kFirstCatToy : kFirstDogToy};
    for (const Wish& wish : kWishes) RequestItemReRottery(wish.type);
}

void PetRecord::SetSampoForcingWater() {
    m_nRequestFoodItemCode = kWater;
}

/// A save file may name items that the tables don't have.
void PetRecord::RedrawUnknownWishes() {
    for (const Wish& wish : kWishes) {
        const int rows = CommonPetData::getInstance().Items(wish.type).Count();
        const auto isUnknown = [rows](int code) { return code < 0 || code >= rows; };
        std::vector<int>& queue = this->*wish.queue;
        std::erase_if(queue, isUnknown);
        // Refilled before the redraw below, which would otherwise find an empty queue and leave
        // kNoWish.
        if (queue.empty()) RequestRotteryTableCreate(wish.type);
        if (isUnknown(this->*wish.code)) RequestItemReRottery(wish.type);
    }
}

}  // namespace fluffin
