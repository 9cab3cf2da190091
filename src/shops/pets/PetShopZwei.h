#pragma once

#include "platform/Host.h"

namespace fluffin {

class PetCheckWindow;
class PetHotleWindowCtrl;
class PetInfoWindowNeo;
class PetModelManager;
class PetNameInputWindow;
class PetRotationTable;
class PetShopCommonWindow;
class PetShopWindowCtrl;
class ShopHotelWindow;
class WindowAttachment;

/// The screen of the pet shop and hotel. Three roads lead through it: the shop, the hotel and, for a player who holds
/// a free ticket, one that ends only with a new pet.
class PetShopZwei : public Component {
public:
    void SetUpPetModelManager(Ref<PetModelManager> pet) { m_PetModelManager = pet; }
    void ExecUpdate();
    bool isEnd() const { return m_Sequence == Step::eFinished; }
    bool isGetNewPet() const { return isPetGet; }

private:
    enum class eBUY_MODE { eCOIN, eLEAD };
    enum class Step {
        eFinished = 0,
        eOpenEntrance = 10,
        eEntrance = 15,
        eGoToShop = 17,
        eGoToHotel = 18,
        eGoHome = 19,
        eOpenNotice = 20,
        eNotice = 25,
        eCloseNotice = 28,

        eOpenTicketKinds = 30,
        eTicketKinds = 35,
        eShowTicketDogs = 36,
        eTicketDogs = 37,
        eShowTicketCats = 40,
        eTicketCats = 41,
        eOpenTicketCheck = 45,
        eTicketCheck = 46,
        eDeclineTicket = 47,
        eAcceptTicket = 500,
        eOpenTicketName = 510,
        eTicketName = 515,
        eCancelTicketName = 520,
        eSpendTicket = 530,

        eOpenKinds = 50,
        eKinds = 55,
        eCloseKinds = 58,
        eShowDogs = 60,
        eDogs = 61,
        eShowCats = 70,
        eCats = 71,
        eOpenCheck = 80,
        eCheck = 82,
        eDecline = 84,
        eRefuseForCoins = 85,
        eOpenNoCoins = 86,
        eNoCoins = 87,
        eCloseNoCoins = 88,
        eAccept = 300,
        eOpenName = 310,
        eName = 315,
        eCancelName = 317,
        eBought = 350,
        eRefuseForLeads = 400,
        eOpenNoLeads = 401,
        eNoLeads = 405,
        eCloseNoLeads = 407,
        eGetLeads = 409,

        eOpenHotel = 100,
        eHotel = 105,
        eCloseHotel = 108,
        ePetLeft = 115,
        eOpenLeftNotice = 116,
        eLeftNotice = 117,
        eCloseLeftNotice = 118,
        eGoToProfile = 120,
        eOpenProfile = 121,
        eProfile = 125,
        eCloseProfile = 128,
        ePickedUp = 130,
    };

    void Bind(Fields& fields) override;
    void OnCreate() override;

    /// One frame of opening or closing. Once that is done they go on to `next` and are true.
    bool Open(WindowAttachment& window, Step next);
    bool Close(WindowAttachment& window, Step next);
    void AwaitOK(Step next);

    // Each of these does nothing in the steps of the others.
    void StepEntrance(Step step);
    void StepTicket(Step step);
    void StepShop(Step step);
    void StepRefusal(Step step);
    void StepHotel(Step step);

    void WaitAtEntrance();
    void GoHome();

    void ShowCarousel(bool isCat, Step next);
    Step CarouselStep() const;
    void TurnCarousel();
    void TurnTicketCarousel();
    void SelectPet(int breed, std::string_view question, Step next);
    void OpenCheck(Step next);
    void CheckPurse();
    void OpenName(Step next);
    bool isNameGiven(Step ifCancelled);
    void Pay();
    void TakePet(Step next);
    void SpendTicket();

    void OpenHotel();
    void WaitInHotel();
    void WaitOnProfile();

    Ref<ShopHotelWindow> m_ShopHotelWindow;
    Ref<PetShopCommonWindow> m_CommonWindow;
    Ref<PetShopWindowCtrl> m_PetShopWindowCtrl;
    Ref<PetHotleWindowCtrl> m_PetHotelCtrl;
    Ref<PetInfoWindowNeo> m_PetInfoWindowNeo;
    Ref<PetRotationTable> m_PetRootingTable;
    Ref<PetCheckWindow> m_PetCheckWindow;
    Ref<PetNameInputWindow> m_PetNameInputWindow;

    Ref<PetModelManager> m_PetModelManager;
    Step m_Sequence = Step::eOpenEntrance;
    int m_RetMemory = 0;    ///< The kept pet whose profile is shown.
    int m_SelectPetId = 0;  ///< The breed chosen on the carousel.
    eBUY_MODE m_PetBuyMode = eBUY_MODE::eCOIN;
    bool isPetGet = false;
};

}  // namespace fluffin
