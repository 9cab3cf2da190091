#pragma once

#include "home/HomeState.h"
#include "platform/time/DateTime.h"

namespace fluffin {

class CheatButton;
class InfomationWindow;
class LoginBonus;
class SpecialEventManager;
class SpecialItemInfomationWindow;
class UpdateInfomationWindow;

/// The bedroom, once a run: the day's news and presents while the pet sleeps, until a double tap wakes it.
class StateGotoBed : public HomeState {
public:
    void Enter() override;
    void Exec() override;
    void Exit() override;

    /// The pet's house, which the title shows too.
    void i_PetHouseMake();
    void i_PetHouseBreak() { m_PetHouse.Destroy(); }
    /// Whether the pet waits to be woken.
    bool isAsleep() const { return seq == Step::eAsleep; }

private:
    enum class Step {
        eStart = 9,
        eOpenSpecialItems = 100,
        eSpecialItems = 110,
        eNotice = 15,
        eNextNotice = 16,
        eCheckSpecialEvent = 17,
        eSpecialEvent = 18,
        eCheckDailyBonus = 20,
        eBonusBox = 21,
        eCheckUpdates = 30,
        eUpdates = 35,
        eCheckMonthlyBonus = 40,
        eHouseAd = 12,
        eAsleep = 8,
        eDawn = 65,
        eGettingUp = 66,
        eRunningOff = 67,
        eToHome = 70,
    };

    void Start();
    void ReadNotice();
    void CheckSpecialEvent();
    void CheckDailyBonus();
    void OpenBonusBox();
    void RunBonusBox();
    void CheckUpdates();
    void CheckMonthlyBonus();
    void Sleep();
    void Dawn();
    void GetUp();
    void GoHome();
    static bool i_LoginBonusGetTodayCheck(DateTime serverTime);
    static bool i_LoginBonusGetTodayThisMonth(DateTime serverTime);

    Step seq = Step::eStart;
    float m_ProductCount = 0;  ///< Ticks since the last snore, and later since the pet got up.
    float timeOutCount = 0;    ///< Ticks spent waiting for the server's time.
    int prevCount = 0;         ///< The coins that the status bar was last told.
    bool m_SpecialItemInfoCheck = false;
    bool m_isAdsView = false;

    Ref<Sprite> m_PetHouse;
    Ref<CheatButton> m_CheatButton;
    Ref<SpecialItemInfomationWindow> m_SpecialItemInfoCheckWindow;
    Ref<InfomationWindow> m_InfomationWindow;
    Ref<SpecialEventManager> m_SpecialEventManager;
    Ref<LoginBonus> m_LoginBonusWindow;
    Ref<UpdateInfomationWindow> m_UpdateWindow;
};

}  // namespace fluffin
