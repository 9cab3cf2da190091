/*
 * Runs the queue of presents earned by caring for the pet, and the furniture that it yields.
 * `CarePresentDisplace` takes the front present, draws a piece if it is furniture, refills the
 * back of the queue and remembers what was given. Both the queue's lottery and the draw of a piece
 * depend on `m_FunitureOwnerList`, which must match the furniture table before either runs. Series
 * are numbered from 1, pieces from 0.
 */
#include <algorithm>

#include "frame/Global.h"
#include "frame/TimeManager.h"
#include "frame/consts/Pets.h"
#include "frame/data/CommonPetData.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace fluffin {
namespace {

using Present = Consts::eCarePresent;

constexpr int kQueuedPresents = 10;
constexpr int kRememberedPresents = 7;
constexpr int kStepsPerFurniture = 4;
constexpr int kLayoutPoints = 6;

const auto& Pieces() {
    return CommonPetData::getInstance().m_FurnitureData.m_Furintures;
}

int PieceCount() {
    return static_cast<int>(Pieces().size());
}

bool isPiece(int id) {
    return id >= 0 && id < PieceCount();
}

int SeriesCount() {
    // An incomplete series at the end of the table isn't counted: 20 pieces in series of 6 would
    // make 3. `OwnedInSeries` thus stays within the table for series up to this number.
    return PieceCount() / Global::kSeriesSize;
}

}  // namespace

void Global::i_VersionTwoInitialize() {
    CarePoint = 0;
    _stepitemnum = 0;
    m_isFullChargeFlag = false;
    m_SettingFunitureID.clear();
    m_CarePointList.clear();
    m_PrevCarePointList.clear();
    m_FunitureOwnerList.clear();

    i_FunitureOwnerListUpdate();
    CompletePlacedFurniture();
    CompletePresentQueue();
}

void Global::i_FunitureOwnerListUpdate() {
    for (auto id = std::ssize(m_FunitureOwnerList); id < PieceCount(); ++id) {
        // Only rows new to the list take the table's starting flag; the others keep what the
        // player has.
        m_FunitureOwnerList.push_back(Pieces()[id].m_FirstOwnerFlag);
    }
    m_FunitureOwnerList.resize(PieceCount());
    std::erase_if(m_GetFunitureList, [](int id) { return !isPiece(id); });
}

/// The first series lies in the order of the room's places, so a place's number is also its default piece.
void Global::CompletePlacedFurniture() {
    constexpr int kNoPiece = -1;
    m_SettingFunitureID.resize(kLayoutPoints, kNoPiece);
    for (int place = 0; place < kLayoutPoints; ++place) {
        if (!isPiece(m_SettingFunitureID[place])) m_SettingFunitureID[place] = place;
    }
}

void Global::CompletePresentQueue() {
    const auto isUnknown = [](Present present) { return present != Present::eLEAD && present != Present::eFURNITURE; };
    std::erase_if(m_CarePointList, isUnknown);
    std::erase_if(m_PrevCarePointList, isUnknown);

    for (int number = static_cast<int>(m_CarePointList.size()); number < kQueuedPresents; ++number) {
        // Entries go in one at a time because each draw looks at the furniture already queued.
        m_CarePointList.push_back(i_LotterySupport(number));
    }
    m_CarePointList.resize(kQueuedPresents);
    ForgetOldPresents();
}

void Global::ForgetOldPresents() {
    if (std::ssize(m_PrevCarePointList) <= kRememberedPresents) return;
    // Drops from the old end: of 9 presents the first 2 go and the latest 7 stay.
    m_PrevCarePointList.erase(m_PrevCarePointList.begin(), m_PrevCarePointList.end() - kRememberedPresents);
}

void Global::AddCarePoint(int points) {
    if (points < 0) {
        Log::Line("マイナス入れる予定はないです");
        return;
    }
    CarePoint += points;
}

int Global::NowCarePointUpCount() const {
    // The fraction is cut off before the test for 0, so a step of less than one point can't cause
    // a division by 0. At 100 points a step, 250 points make 2 steps.
    const int pointsPerStep = static_cast<int>(CommonPetData::getInstance().m_PetGlowData.GrowUpPoint);
    return pointsPerStep == 0 ? 0 : CarePoint / pointsPerStep;
}

Present Global::i_LotterySupport(int queueNumber) const {
    // Every fourth place is furniture's turn: 3 and 7 before the first step. After one step the
    // same presents stand at 2 and 6, and 2 + 1 and 6 + 1 still give their turn.
    const bool isFurnitureTurn = (queueNumber + NowCarePointUpCount()) % kStepsPerFurniture == kStepsPerFurniture - 1;
    // Furniture is promised only while more pieces are missing than the queue already promises;
    // otherwise the turn yields a lead.
    const bool isPieceLeft = GetFunitureNotOwnerNum() > std::ranges::count(m_CarePointList, Present::eFURNITURE);
    return isFurnitureTurn && isPieceLeft ? Present::eFURNITURE : Present::eLEAD;
}

void Global::CarePresentDisplace() {
    const Present present = m_CarePointList.at(0);
    if (present == Present::eFURNITURE) FunitureLottery();

    // The front is still in the list, so size - 1 is the place that the new present has once it is
    // gone: 9 in a queue of 10.
    m_CarePointList.push_back(i_LotterySupport(static_cast<int>(m_CarePointList.size()) - 1));
    m_CarePointList.erase(m_CarePointList.begin());
    m_PrevCarePointList.push_back(present);
    ForgetOldPresents();
}

Present Global::GetPrevGetCarePresent(int stepsBack) const {
    // An old or damaged file may remember fewer presents than the pet has taken steps.
    if (stepsBack >= std::ssize(m_PrevCarePointList)) return Present::eLEAD;
    return m_PrevCarePointList.at(m_PrevCarePointList.size() - 1 - stepsBack);
}

void Global::FunitureLottery() {
    const std::vector<int> priority = PriorityPieces();
    const int piece =
        priority.empty() ? AnyUnownedPiece() : priority[Random::Range(0, static_cast<int>(priority.size()))];

    m_LOtteryFunitureHistory = piece;
    m_FunitureOwnerList.at(piece) = true;
    m_GetFunitureList.push_back(piece);
    Log::Line("GET_FUN:{}", piece);
}

/// The missing pieces of the campaign's series while few of it are owned; otherwise those in season.
std::vector<int> Global::PriorityPieces() const {
    const int series = m_NowFunitureCampainSeriaesIndex;
    bool isCampaign = false;
    // The first series doesn't count as a campaign, and the upper bound keeps `OwnedInSeries`
    // inside the table.
    if (series >= 2 && series <= SeriesCount()) {
        Log::Line("シリ番:{} m_FunitureOwnerList.Count:{}", series - 1, m_FunitureOwnerList.size());
        isCampaign = OwnedInSeries(series) < m_NowFunitureCampainPriorityEmissionsNum;
        if (isCampaign) Log::Line("PriortyEmissions");
    }

    const DateTime now = TimeManager::GetInstance().GetBestKnownTime();
    std::vector<int> pieces;
    for (int id = 0; id < PieceCount(); ++id) {
        // In series of 6, piece 13 would give 13 / 6 + 1 = 3.
        const bool isInSeries = id / kSeriesSize + 1 == series;
        const bool isInSeason = Pieces()[id].m_SeasonStartDate <= now && now <= Pieces()[id].m_SeasonEndDate;
        if (!m_FunitureOwnerList.at(id) && (isCampaign ? isInSeries : isInSeason)) pieces.push_back(id);
    }
    return pieces;
}

/// The first one after a random start; piece 0 once all are owned.
int Global::AnyUnownedPiece() const {
    const int start = Random::Range(0, PieceCount());
    for (int step = 0; step < PieceCount(); ++step) {
        const int id = (start + step) % PieceCount();
        if (!m_FunitureOwnerList.at(id)) return id;
    }
    return 0;
}

void Global::CheatFunitureAdding(int piece) {
    m_FunitureOwnerList.at(piece) = true;
    if (std::ranges::count(m_GetFunitureList, piece) == 0) m_GetFunitureList.push_back(piece);
}

int Global::GetFunitureOwnerNum() const {
    return static_cast<int>(std::ranges::count(m_FunitureOwnerList, true));
}

int Global::GetFunitureNotOwnerNum() const {
    return static_cast<int>(std::ranges::count(m_FunitureOwnerList, false));
}

int Global::OwnedInSeries(int series) const {
    int owned = 0;
    // With 6 pieces to a series, series 2 would cover ids 6 to 11. `at` throws beyond the table,
    // hence the bounds at the callers.
    for (int id = (series - 1) * kSeriesSize; id < series * kSeriesSize; ++id) owned += m_FunitureOwnerList.at(id);
    return owned;
}

std::string Global::GetFunitureSeriesHowMuch(int series) const {
    series = std::clamp(series, 1, SeriesCount());
    return fmt::format("{}_{}/{}", series, OwnedInSeries(series), kSeriesSize);
}

std::string Global::GetFunitureSecurityCode() const {
    const int series = std::clamp(m_NowFunitureCampainSeriaesIndex, 1, SeriesCount());
    // The code is given out once the whole series is owned; until then the text is empty.
    return OwnedInSeries(series) == kSeriesSize ? m_NowFunitureCampainSeriaesCode : "";
}

}  // namespace fluffin
