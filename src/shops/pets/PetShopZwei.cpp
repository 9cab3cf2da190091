/*
 * Runs the pet shop as a state machine: m_Sequence names the step, and ExecUpdate plays one frame
 * of it. Windows open and shut over several frames, so the steps come in runs of opening, waiting
 * for a touch and closing, joined by Open and Close. A free ticket has a run of its own that leads
 * only to a new pet; the entrance branches to the shop, the hotel or home. SelectPet leaves the
 * breed, and TurnCarousel the currency, for the later steps that check, name and pay.
 */
#include "shops/pets/PetShopZwei.h"

#include "frame/Global.h"
#include "frame/MainManager.h"
#include "frame/data/CommonPetData.h"
#include "online/analytics/AnalyticsManager.h"
#include "pet/PetModelManager.h"
#include "shops/hotel/PetHotleWindowCtrl.h"
#include "shops/hotel/PetInfoWindowNeo.h"
#include "shops/pets/PetCheckWindow.h"
#include "shops/pets/PetNameInputWindow.h"
#include "shops/pets/PetRotationTable.h"
#include "shops/pets/PetShopCommonWindow.h"
#include "shops/pets/PetShopWindowCtrl.h"
#include "shops/pets/ShopHotelWindow.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

// Goes to PetPutIn where an index would stand. Places in the kept list count from 0, so -1 cannot
// be taken for one of them.
constexpr int kEndOfKeptList = -1;

const PersonalDate& Breed(int id) {
    return CommonPetData::getInstance().Breed(id);
}

}  // namespace

REGISTER_COMPONENT(PetShopZwei);

void PetShopZwei::Bind(Fields& fields) {
    BIND(m_ShopHotelWindow, m_CommonWindow, m_PetShopWindowCtrl, m_PetHotelCtrl, m_PetInfoWindowNeo);
    BIND(m_PetRootingTable, m_PetCheckWindow, m_PetNameInputWindow);
}

void PetShopZwei::OnCreate() {
    // With a ticket in hand the visit skips the entrance, and both the kinds window and the
    // carousel take their ticket forms before anything is opened.
    if (Global::GetInstance().m_PetFreeTicket <= 0) return;
    m_PetShopWindowCtrl->SetWindowFocingBuyMode();
    m_PetRootingTable->SetFocingBuyMode();
    m_Sequence = Step::eOpenTicketKinds;
}

void PetShopZwei::ExecUpdate() {
    // One copy serves all five calls, so a step set during this frame waits for the next. Read
    // afresh, eGoToShop could become eOpenKinds in StepEntrance, and StepShop would then run that
    // in the same frame.
    const Step step = m_Sequence;
    StepEntrance(step);
    StepTicket(step);
    StepShop(step);
    StepRefusal(step);
    StepHotel(step);
}

// Called again each frame while the window grows. It gives true only in the frame that moves
// m_Sequence on, so callers hang on it what must happen once, such as opening the keyboard in
// OpenName.
bool PetShopZwei::Open(WindowAttachment& window, Step next) {
    if (!window.WindowAugMent()) return false;
    m_Sequence = next;
    return true;
}

// The counterpart of Open. The next step is already set when it gives true, so the caller may
// still overrule it, as GoHome does.
bool PetShopZwei::Close(WindowAttachment& window, Step next) {
    if (!window.WindowContract()) return false;
    m_Sequence = next;
    return true;
}

void PetShopZwei::AwaitOK(Step next) {
    if (m_CommonWindow->TouchOKButton()) m_Sequence = next;
}

void PetShopZwei::StepEntrance(Step step) {
    switch (step) {
    case Step::eOpenEntrance:
        Open(*m_ShopHotelWindow, Step::eEntrance);
        break;
    case Step::eEntrance:
        WaitAtEntrance();
        break;
    case Step::eGoToShop:
        Close(*m_ShopHotelWindow, Step::eOpenKinds);
        break;
    case Step::eGoToHotel:
        Close(*m_ShopHotelWindow, Step::eOpenHotel);
        break;
    case Step::eGoHome:
        if (Close(*m_ShopHotelWindow, Step::eFinished)) GoHome();
        break;
    case Step::eOpenNotice:
        Open(*m_CommonWindow, Step::eNotice);
        break;
    case Step::eNotice:
        AwaitOK(Step::eCloseNotice);
        break;
    case Step::eCloseNotice:
        Close(*m_CommonWindow, Step::eOpenEntrance);
        break;
    default:
        break;
    }
}

void PetShopZwei::WaitAtEntrance() {
    if (m_ShopHotelWindow->TouchShopButton()) {
        m_Sequence = Step::eGoToShop;
    } else if (m_ShopHotelWindow->TouchHotelButton()) {
        m_Sequence = Step::eGoToHotel;
    } else if (m_ShopHotelWindow->TouchBackHomeButton()) {
        m_Sequence = Step::eGoHome;
    }
}

/// Nobody goes home without a pet.
void PetShopZwei::GoHome() {
    // eFinished is already set here, and returning keeps it. Failing isPetPutinOK, the first kept
    // pet, index 0, is chosen; with none kept, the notice replaces eFinished and leads back to the
    // entrance.
    if (m_PetModelManager->isPetPutinOK()) return;
    if (!m_PetModelManager->m_PutinPetInfo.empty()) return m_PetModelManager->SetTapPutPet(0);
    m_CommonWindow->SetText(TID_PETSHOPS_024, TID_PETSHOPS_025, TID_PETSHOPS_021);
    m_Sequence = Step::eOpenNotice;
}

void PetShopZwei::StepTicket(Step step) {
    switch (step) {
    case Step::eOpenTicketKinds:
        Open(*m_PetShopWindowCtrl, Step::eTicketKinds);
        break;
    case Step::eTicketKinds:
        // The back button is not asked here: the ticket's steps lead out only through
        // eSpendTicket.
        if (m_PetShopWindowCtrl->TouchDogButton()) m_Sequence = Step::eShowTicketDogs;
        if (m_PetShopWindowCtrl->TouchCatButton()) m_Sequence = Step::eShowTicketCats;
        break;
    case Step::eShowTicketDogs:
        ShowCarousel(false, Step::eTicketDogs);
        break;
    case Step::eShowTicketCats:
        ShowCarousel(true, Step::eTicketCats);
        break;
    case Step::eTicketDogs:
    case Step::eTicketCats:
        TurnTicketCarousel();
        break;
    case Step::eOpenTicketCheck:
        OpenCheck(Step::eTicketCheck);
        break;
    case Step::eTicketCheck:
        if (m_PetCheckWindow->TouchCheckYesButton()) m_Sequence = Step::eAcceptTicket;
        if (m_PetCheckWindow->TouchCheckNoButton()) m_Sequence = Step::eDeclineTicket;
        break;
    case Step::eDeclineTicket:
        // By way of the Show step, ShowKind brings back the other pets and the panel, which
        // SelectPet and OpenCheck had put away.
        Close(*m_PetCheckWindow, m_PetRootingTable->isCatShown() ? Step::eShowTicketCats : Step::eShowTicketDogs);
        break;
    case Step::eAcceptTicket:
        Close(*m_PetCheckWindow, Step::eOpenTicketName);
        break;
    case Step::eOpenTicketName:
        OpenName(Step::eTicketName);
        break;
    case Step::eTicketName:
        if (!isNameGiven(Step::eCancelTicketName)) break;
        // No coins change hands, so the count is 1 where a purchase posts its price.
        PostAnalytics(ePostMessageType::eUSE_GOLD_COUNTER, "ペット購入(無料チケット)", 1);
        TakePet(Step::eSpendTicket);
        break;
    case Step::eCancelTicketName:
        // m_SelectPetId and the question are still those set by SelectPet, so the check window can
        // open again as it was.
        Close(*m_PetNameInputWindow, Step::eOpenTicketCheck);
        break;
    case Step::eSpendTicket:
        SpendTicket();
        break;
    default:
        break;
    }
}

// The buttons come before the turning: the ring moves only in a frame that chose nothing, so the
// breed picked is still the one in front.
void PetShopZwei::TurnTicketCarousel() {
    if (m_PetRootingTable->TouchBackButton()) {
        m_PetRootingTable->Hide();
        m_Sequence = Step::eOpenTicketKinds;
    } else if (const int breed = m_PetRootingTable->TouchFreeTicketButton(); breed != kNoButton) {
        SelectPet(breed, Text(TID_PETSHOPS_028), Step::eOpenTicketCheck);
    } else {
        m_PetRootingTable->ExecPetSelectRotate();
    }
}

void PetShopZwei::SpendTicket() {
    // As with a purchase, the pet is saved first, and the ticket then spent with its mark in one write.
    m_PetModelManager->i_SavePetData();
    Global::GetInstance().Pay({.record = [](Global& player) {
        --player.m_PetFreeTicket;
        // Read before either mark is set. The first ticket sets FREE_PET_TICKET_1; once that is
        // there, the next sets FREE_PET_TICKET_2.
        const bool hasUsedOne = player.IsFirstTimeTutorial(Global::FREE_PET_TICKET_1);
        player.SetFirstTimeTutotial(hasUsedOne ? Global::FREE_PET_TICKET_2 : Global::FREE_PET_TICKET_1);
    }});
    isPetGet = true;
    m_Sequence = Step::eFinished;
}

void PetShopZwei::StepShop(Step step) {
    switch (step) {
    case Step::eOpenKinds:
        Open(*m_PetShopWindowCtrl, Step::eKinds);
        break;
    case Step::eKinds:
        // These tests are not exclusive, and a later one overwrites an earlier: if dog and back
        // both answered in one frame, back would win.
        if (m_PetShopWindowCtrl->TouchDogButton()) m_Sequence = Step::eShowDogs;
        if (m_PetShopWindowCtrl->TouchCatButton()) m_Sequence = Step::eShowCats;
        if (m_PetShopWindowCtrl->TouchBackButton()) m_Sequence = Step::eCloseKinds;
        break;
    case Step::eCloseKinds:
        Close(*m_PetShopWindowCtrl, Step::eOpenEntrance);
        break;
    case Step::eShowDogs:
        ShowCarousel(false, Step::eDogs);
        break;
    case Step::eShowCats:
        ShowCarousel(true, Step::eCats);
        break;
    case Step::eDogs:
    case Step::eCats:
        TurnCarousel();
        break;
    case Step::eOpenCheck:
        OpenCheck(Step::eCheck);
        break;
    case Step::eCheck:
        if (m_PetCheckWindow->TouchCheckYesButton()) CheckPurse();
        if (m_PetCheckWindow->TouchCheckNoButton()) m_Sequence = Step::eDecline;
        break;
    case Step::eDecline:
        Close(*m_PetCheckWindow, CarouselStep());
        break;
    case Step::eAccept:
        Close(*m_PetCheckWindow, Step::eOpenName);
        break;
    case Step::eOpenName:
        OpenName(Step::eName);
        break;
    case Step::eName:
        if (!isNameGiven(Step::eCancelName)) break;
        // The pet is saved before it is paid for: two files cannot change in one write, and a kill in between had
        // better leave the player with the pet than without the coins.
        TakePet(Step::eBought);
        m_PetModelManager->i_SavePetData();
        Pay();
        break;
    case Step::eCancelName:
        Close(*m_PetNameInputWindow, Step::eOpenCheck);
        break;
    case Step::eBought:
        isPetGet = true;
        m_Sequence = Step::eFinished;
        break;
    default:
        break;
    }
}

// Also reached after a declined check or a refusal, when the kinds window is shut already, so it
// counts on Close succeeding for a shut window. The ring appears only once that window is out of
// the way.
void PetShopZwei::ShowCarousel(bool isCat, Step next) {
    if (Close(*m_PetShopWindowCtrl, next)) m_PetRootingTable->ShowKind(isCat);
}

// ShowAlone leaves the carousel's kind as it was, so this still finds the ring that the player
// came from.
PetShopZwei::Step PetShopZwei::CarouselStep() const {
    return m_PetRootingTable->isCatShown() ? Step::eShowCats : Step::eShowDogs;
}

void PetShopZwei::TurnCarousel() {
    if (m_PetRootingTable->TouchBackButton()) {
        m_PetRootingTable->Hide();
        m_Sequence = Step::eOpenKinds;
    } else if (const int forCoins = m_PetRootingTable->TouchPetCoinValueButton(); forCoins != kNoButton) {
        // CheckPurse and Pay both go by this mode, so it is set together with the question that
        // quotes the price in the same currency.
        m_PetBuyMode = eBUY_MODE::eCOIN;
        SelectPet(forCoins, Text(TID_PETSHOPS_016, {{"[NUM]", Breed(forCoins).m_Value}}), Step::eOpenCheck);
    } else if (const int forLeads = m_PetRootingTable->TouchPetLeadValueButton(); forLeads != kNoButton) {
        m_PetBuyMode = eBUY_MODE::eLEAD;
        SelectPet(forLeads, Text(TID_PETSHOPS_015, {{"[NUM]", Breed(forLeads).m_ValueLead}}), Step::eOpenCheck);
    } else {
        m_PetRootingTable->ExecPetSelectRotate();
    }
}

void PetShopZwei::SelectPet(int breed, std::string_view question, Step next) {
    m_SelectPetId = breed;
    m_PetRootingTable->i_SetPetSelectVisible(breed);
    m_PetCheckWindow->SetQuestion(question);
    m_Sequence = next;
}

void PetShopZwei::OpenCheck(Step next) {
    // The price panel stays up until the window is fully open; then it goes, and the chosen pet is
    // left alone on the turntable.
    if (Open(*m_PetCheckWindow, next)) m_PetRootingTable->UIOnlyClose();
}

// A purse that just covers the price passes: at a price of 500, 499 coins are refused and 500
// accepted. Nothing is taken yet, since the player may still cancel at the name. A refusal sets
// its text here, before the message window opens.
void PetShopZwei::CheckPurse() {
    const Global& player = Global::GetInstance();
    const PersonalDate& breed = Breed(m_SelectPetId);
    if (m_PetBuyMode == eBUY_MODE::eLEAD && player.TotalLife() < breed.m_ValueLead) {
        // Two captions, because eNoLeads offers a way to get more; the refusal for coins has a
        // single button.
        m_CommonWindow->SetText(TID_PETSHOPS_011, TID_PETSHOPS_014, TID_COMMON_000, TID_COMMON_001);
        m_Sequence = Step::eRefuseForLeads;
    } else if (m_PetBuyMode == eBUY_MODE::eCOIN && player.Coin < breed.m_Value) {
        m_CommonWindow->SetText(TID_PETSHOPS_011, TID_PETSHOPS_012, TID_PETSHOPS_013);
        m_Sequence = Step::eRefuseForCoins;
    } else {
        m_Sequence = Step::eAccept;
    }
}

void PetShopZwei::OpenName(Step next) {
    if (Open(*m_PetNameInputWindow, next)) m_PetNameInputWindow->KeyboardOpen();
}

// Typing comes first, so that OK is judged on this frame's name. On a cancel the step is already
// changed, and the caller, given false, must leave it alone.
bool PetShopZwei::isNameGiven(Step ifCancelled) {
    m_PetNameInputWindow->TextInputerMode();
    if (m_PetNameInputWindow->TouchNoButton()) m_Sequence = ifCancelled;
    return m_PetNameInputWindow->TouchOKButton();
}

// Pay takes changes and not prices, hence the minus signs: a breed of 500 coins goes in as -500.
// Only a purchase for coins is posted to the gold counter.
void PetShopZwei::Pay() {
    Global& player = Global::GetInstance();
    const PersonalDate& breed = Breed(m_SelectPetId);
    if (m_PetBuyMode == eBUY_MODE::eLEAD) {
        player.Pay({.leads = -breed.m_ValueLead});
    } else {
        player.Pay({.coins = -breed.m_Value});
        PostAnalytics(ePostMessageType::eUSE_GOLD_COUNTER, "ペット購入", breed.m_Value);
    }
}

// Hands over the pet, but neither saves nor charges. eName does both in the same frame; the
// ticket's run leaves them to eSpendTicket, a frame later.
void PetShopZwei::TakePet(Step next) {
    m_PetModelManager->SetBuyPet(m_SelectPetId, m_PetNameInputWindow->Name());
    m_Sequence = next;
}

void PetShopZwei::StepRefusal(Step step) {
    switch (step) {
    case Step::eRefuseForCoins:
        Close(*m_PetCheckWindow, Step::eOpenNoCoins);
        break;
    case Step::eOpenNoCoins:
        Open(*m_CommonWindow, Step::eNoCoins);
        break;
    case Step::eNoCoins:
        AwaitOK(Step::eCloseNoCoins);
        break;
    case Step::eRefuseForLeads:
        Close(*m_PetCheckWindow, Step::eOpenNoLeads);
        break;
    case Step::eOpenNoLeads:
        Open(*m_CommonWindow, Step::eNoLeads);
        break;
    case Step::eNoLeads:
        if (m_CommonWindow->TouchTwinOKButton()) m_Sequence = Step::eGetLeads;
        if (m_CommonWindow->TouchTwinNoButton()) m_Sequence = Step::eCloseNoLeads;
        break;
    case Step::eCloseNoCoins:
    case Step::eCloseNoLeads:
        // Both refusals end at the full ring, where a pet of another price can be picked.
        Close(*m_CommonWindow, CarouselStep());
        break;
    case Step::eGetLeads:
        // eOpenCheck is set before LeadBuyMode is called, so the question about the same pet comes
        // up again, and another yes has CheckPurse look at the leads anew.
        if (Close(*m_CommonWindow, Step::eOpenCheck)) MainManager::GetInstance().LeadBuyMode();
        break;
    default:
        break;
    }
}

void PetShopZwei::StepHotel(Step step) {
    switch (step) {
    case Step::eOpenHotel:
        OpenHotel();
        break;
    case Step::eHotel:
        WaitInHotel();
        break;
    case Step::eCloseHotel:
        // Each way out of the hotel calls EndAction once: here and in ePetLeft when the window has
        // shut, and for a profile already in WaitInHotel.
        if (Close(*m_PetHotelCtrl, Step::eOpenEntrance)) m_PetHotelCtrl->EndAction();
        break;
    case Step::ePetLeft:
        if (!Close(*m_PetHotelCtrl, Step::eOpenLeftNotice)) break;
        m_PetHotelCtrl->EndAction();
        m_CommonWindow->SetText(TID_PETSHOPS_022, TID_PETSHOPS_023, TID_COMMON_000);
        break;
    case Step::eOpenLeftNotice:
        Open(*m_CommonWindow, Step::eLeftNotice);
        break;
    case Step::eLeftNotice:
        AwaitOK(Step::eCloseLeftNotice);
        break;
    case Step::eCloseLeftNotice:
        // Back to the hotel, unlike eCloseNotice, which ends at the entrance. OpenHotel then hands
        // over the kept list afresh.
        Close(*m_CommonWindow, Step::eOpenHotel);
        break;
    case Step::eGoToProfile:
        Close(*m_PetHotelCtrl, Step::eOpenProfile);
        break;
    case Step::eOpenProfile:
        if (Open(*m_PetInfoWindowNeo, Step::eProfile)) m_PetInfoWindowNeo->SetPetVisible(true);
        break;
    case Step::eProfile:
        WaitOnProfile();
        break;
    case Step::eCloseProfile:
        Close(*m_PetInfoWindowNeo, Step::eOpenHotel);
        break;
    case Step::ePickedUp:
        // The text is set once the profile has shut. eOpenNotice then shows it and leads on to the
        // entrance, not back to the hotel.
        if (!Close(*m_PetInfoWindowNeo, Step::eOpenNotice)) break;
        m_CommonWindow->SetText(TID_PETSHOPS_019, TID_PETSHOPS_020, TID_PETSHOPS_021);
        break;
    default:
        break;
    }
}

void PetShopZwei::OpenHotel() {
    // Repeated each frame while the window opens, so the button is right from the start.
    // Initialize waits for the open window and runs once for each opening.
    m_PetHotelCtrl->SetActionButtonVisible(m_PetModelManager->isPetPutinOK());
    if (Open(*m_PetHotelCtrl, Step::eHotel)) m_PetHotelCtrl->Initialize(m_PetModelManager->m_PutinPetInfo);
}

void PetShopZwei::WaitInHotel() {
    if (m_PetHotelCtrl->TouchActionButton()) {
        PostAnalytics(ePostMessageType::ePET_PUTIN_STATUS);
        m_PetModelManager->PetPutIn(kEndOfKeptList);
        m_Sequence = Step::ePetLeft;
    } else if (const int kept = m_PetHotelCtrl->TouchCapcel(); kept != kNoButton) {
        m_PetHotelCtrl->EndAction();
        // An index into m_PutinPetInfo, which WaitOnProfile later hands to SetTapPutPet, so the
        // list must keep its order while the profile is open.
        m_RetMemory = kept;
        m_PetInfoWindowNeo->SetPetInfomation(m_PetModelManager->m_PutinPetInfo.at(kept));
        // The reverse of the condition in OpenHotel: whenever the hotel offers its action button,
        // the profile hides this one.
        m_PetInfoWindowNeo->SetPutinButtonVisible(!m_PetModelManager->isPetPutinOK());
        m_Sequence = Step::eGoToProfile;
    } else if (m_PetHotelCtrl->TouchBackButton()) {
        m_Sequence = Step::eCloseHotel;
    }
}

// Both ways out call ObjectDestroy while the window is still open; the closing itself is left to
// the next step.
void PetShopZwei::WaitOnProfile() {
    if (m_PetInfoWindowNeo->TouchCloseButton()) {
        m_PetInfoWindowNeo->ObjectDestroy();
        m_Sequence = Step::eCloseProfile;
    } else if (m_PetInfoWindowNeo->TouchPutinButton()) {
        m_PetInfoWindowNeo->ObjectDestroy();
        m_PetModelManager->SetTapPutPet(m_RetMemory);
        m_Sequence = Step::ePickedUp;
    }
}

}  // namespace fluffin
