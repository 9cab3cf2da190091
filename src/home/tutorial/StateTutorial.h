#pragma once

#include "frame/Global.h"
#include "home/HomeState.h"

namespace fluffin {

class Tutorial;

/// The first run: choosing, naming and paying for a pet. Nothing is handed out before its very last step.
class StateTutorial : public HomeState {
public:
    void Enter() override;
    void Exec() override;
    void Exit() override {}

private:
    enum class Step {
        eCover = 0,
        eBuild = 5,
        eUncover = 10,
        eOpenKindWindow = 14,
        eChooseKind = 15,
        eCloseKindWindow = 16,
        eChooseBreed = 20,
        eTooDear = 24,
        eOpenCheck = 25,
        eCheck = 30,
        eBackToBreeds = 35,
        eCloseCheck = 50,
        eOpenName = 51,
        eName = 55,
        eBackToCheck = 65,
        ePaying = 98,
        ePaid = 99,
        eLeave = 100,
        eAdopt = 101,
    };

    /// The items that a new player starts with.
    static std::vector<Global::Items> i_BeginningSetItem();

    void Build();
    void ChooseKind();
    void ShowTurntable();
    void ChooseBreed();
    void Check();
    void Name();
    /// Pays for the pet and saves it with its name, as the name's OK is tapped.
    void Settle();
    void Adopt();
    int Price() const;

    Ref<Tutorial> m_Tutorial;
    Step m_Sequence = Step::eCover;
    bool m_isCat = false;
    int SetIdNum = 0;  ///< The breed chosen.
    float m_ProductCount = 0;
};

}  // namespace fluffin
